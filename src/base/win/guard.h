// No exception may unwind through Windows or through a plug-in.
#pragma once

#include <windows.h>

namespace vurl {

// The fatal conditions, which end the host's process.
enum class ExitCode : UINT {
    NoTreeView = 2,
    MalformedOptionFile = 3,
    TreeClassRefused = 3,
    NoScintilla = 10,
    OutOfMemory = 20,
    BadTargetDescription = 1000,
};

[[noreturn]] void EndProcess(ExitCode code);
[[noreturn]] void OutOfMemory();

// For a catch block: tells the user. Lack of memory ends the process.
void ReportException() noexcept;

// Runs a function; when it throws, reports that and gives a default result.
template <typename Function>
auto Guard(Function function) noexcept -> decltype(function()) {
    try {
        return function();
    } catch (...) {
        ReportException();
        return decltype(function())();
    }
}

// Makes a window procedure of a plain function: lpfnWndProc = Guarded<EditWndProc>.
template <LRESULT (*Procedure)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK Guarded(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    return Guard([=] { return Procedure(window, message, wParam, lParam); });
}

}  // namespace vurl
