// Stand-in for a debugger: it shows what it was started with, and runs until that is dismissed.

#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char directory[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, directory);
    const std::string text = std::string("This stand-in debugs nothing. It was started with:\n\n") +
                             GetCommandLineA() + "\n\nin " + directory;
    MessageBoxA(nullptr, text.c_str(), "N16 Debugger (stand-in)", MB_OK | MB_ICONINFORMATION);
    return 0;
}
