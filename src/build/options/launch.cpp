#include "build/options/launch.h"

#include <algorithm>
#include <string_view>

#include "base/paths.h"
#include "frame/message_boxes.h"

namespace vurl {
namespace {

struct ExecError {
    UINT code;
    std::string_view text;
};

constexpr ExecError kExecErrorTable[] = {
    {0, "System Out of Memory or Corrupt file"},
    {2, "File not Found"},
    {3, "Path not Found"},
    {5, "Attempt to dynamically link a task or Sharing/Network Protection"},
    {6, "Library required separate data segments for each task"},
    {8, "There was insufficient memory to start the application"},
    {10, "Windows version was incorrect"},
    {11, "Executable file was invalid"},
    {12, "Application was designed for another system"},
    {13, "Application was designed for MS-DOS4.0"},
    {14, "Type of executable file was unknown"},
    {15, "Attempt was made to load a real-mode application"},
    {16, "Attempt to load a second instance with non read-only data segments"},
    {19, "Attempt was made to load a compressed exec file"},
    {20, "DLL file was invalid. One of the DLLs is corrupt"},
    {21, "Application requires Windows 32-bit extensions"},
};

}  // namespace

void ShowExecError(UINT code) {
    const auto error = std::ranges::find(kExecErrorTable, code, &ExecError::code);
    if (error != std::end(kExecErrorTable)) {
        VurlError(error->text);
    } else {
        VurlMultError("The program could not be started (error ", code, ")");
    }
}

void OpenCommandShell() {
    char windows[MAX_PATH] = "";
    GetWindowsDirectoryA(windows, MAX_PATH);
    const UINT result = WinExec(QuotedIfBlank(JoinPath(windows, "system32\\cmd.exe")).c_str(), SW_SHOWNORMAL);
    if (result < kExecStarted) ShowExecError(result);
}

}  // namespace vurl
