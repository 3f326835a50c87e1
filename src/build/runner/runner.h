// Runs the programs of the toolchain, one at a time, and tells the user of one that cannot start.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

#include "base/win/process.h"

namespace vurl {

// The compiler driver posts this to the main window after each source file.
enum : UINT { BuildStepMessage = WM_USER + 200 };

enum class RunResult {
    Succeeded,   // exit code 0; it may still have written diagnostics
    Failed,      // any other exit code
    NotStarted,  // the user has been told why
    Cancelled,
};

struct ToolEnd {
    RunResult result;
    DWORD exitCode = 0;
};

// Handles no messages until the program has ended.
[[nodiscard]] RunResult RunProcessWait(std::string_view commandLine, bool show = false);

// Appends the tool's standard error to a file. Meanwhile only painting and the open progress dialog
// get messages; its Cancel ends the tool.
[[nodiscard]] ToolEnd RunToolWithStderrFile(std::string_view commandLine, bool show,
                                            std::string_view errorFile,
                                            const std::function<void()>& onBuildStep = {});

// Writes all that a hidden program prints to a file, whatever its exit code. False when the user has
// been told of a failure.
[[nodiscard]] bool RunProcessToFile(std::string_view commandLine, std::string_view outputFile);

// A box with the system's text, under the name of the call that failed.
void ShowSystemError(const SystemError& error);

}  // namespace vurl
