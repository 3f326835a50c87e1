// A tool that misbehaves on request.
//
//   trouble hang        starts a second program that hangs too, leaves its id in "child.id", and waits
//   trouble crash       ends with an access violation's exit code, without a word
//   trouble flood N     writes N numbered lines to standard output, and "end" to standard error
//   trouble complain N  writes N errors about main.c to standard error, and fails
//   trouble spew N      writes N lines of 100 characters to standard error, an error first and
//                       last, and fails
//   trouble drive ...   a compiler driver that makes objects, and hangs in the midst of that of
//                       "third.c"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

void WriteText(const std::string& path, const std::string& text) {
    if (std::FILE* file = std::fopen(path.c_str(), "w")) {
        std::fputs(text.c_str(), file);
        std::fclose(file);
    }
}

void Hang() {
    char command[] = "trouble sleep";
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION child{};
    CreateProcessA(nullptr, command, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &child);
    WriteText("child.tmp", std::to_string(child.dwProcessId));
    MoveFileA("child.tmp", "child.id");
    Sleep(INFINITE);
}

void Flood(int lines) {
    std::string text;
    for (int line = 0; line < lines; ++line) text += std::to_string(line) + "\r\n";
    DWORD written;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
              nullptr);
    std::fputs("end", stderr);
}

int Complain(int errors) {
    std::setvbuf(stderr, nullptr, _IOFBF, BUFSIZ);
    for (int error = 0; error < errors; ++error)
        std::fprintf(stderr, "#error trouble main.c:1 number %d\n", error);
    return EXIT_FAILURE;
}

int Spew(int lines) {
    constexpr size_t kLine = 100;
    const auto line = [](std::string text) { return text.append(kLine - 2 - text.size(), '.') + "\r\n"; };
    const HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    const auto write = [&](const std::string& text) {
        DWORD written;
        WriteFile(errors, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    };
    write(line("#error trouble main.c:1 first"));
    std::string block;
    for (int number = 1; number < lines - 1; ++number) {
        block += line("  at step " + std::to_string(number) + " the value is still out of its range");
        if (block.size() >= (1 << 20)) write(std::exchange(block, {}));
    }
    write(block);
    write(line("#error trouble main.c:1 last"));
    return EXIT_FAILURE;
}

void Drive(std::span<char*> arguments) {
    HWND window = nullptr;
    UINT message = 0;
    for (const std::string argument : arguments) {
        if (argument.starts_with("-wa")) window = reinterpret_cast<HWND>(std::stoll(argument.substr(3)));
        if (argument.starts_with("-wb")) message = std::stoi(argument.substr(3));
        if (!argument.ends_with(".c")) continue;
        WriteText(argument.substr(0, argument.size() - 1) + 'o', "");
        if (argument.ends_with("third.c")) Hang();
        PostMessageA(window, message, 0, 0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "sleep") Sleep(INFINITE);
    if (mode == "hang") Hang();
    if (mode == "crash") ExitProcess(EXCEPTION_ACCESS_VIOLATION);
    if (mode == "flood") Flood(std::atoi(argv[2]));
    if (mode == "complain") return Complain(std::atoi(argv[2]));
    if (mode == "spew") return Spew(std::atoi(argv[2]));
    if (mode == "drive") Drive({argv, argv + argc});
}
