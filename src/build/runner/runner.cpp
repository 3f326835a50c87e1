/*
 * Starts command lines as child processes and waits for them in three ways: blocking, with a
 * limited message loop, or while reading a pipe. A tool with a standard error file goes through
 * WaitProcessPumping, which alternates short sleeps with single messages, hands build steps to the
 * caller's callback and ends the tool when the progress dialog's stop flag is set. ResultOf turns
 * exit codes into results.
 */
#include "build/runner/runner.h"

#include <string>

#include "base/win/files.h"
#include "frame/message_boxes.h"
#include "frame/progress_dialog.h"

namespace vurl {
namespace {

RunResult ResultOf(DWORD exitCode) {
    return exitCode == 0 ? RunResult::Succeeded : RunResult::Failed;
}

RunResult ReportNotStarted(std::string_view commandLine, std::string_view ending) {
    VurlMultError("Create process: ", commandLine, " failed. Check your compiler installation", ending);
    return RunResult::NotStarted;
}

// It is shared, so that a program that a tool leaves running cannot lock the next tool out.
UniqueHandle OpenForChildToAppend(std::string_view path) {
    // The child can use the handle as its standard error only if it is inheritable.
    SECURITY_ATTRIBUTES inheritable{.nLength = sizeof inheritable, .bInheritHandle = TRUE};
    UniqueHandle file = OwnFile(CreateFileA(std::string{path}.c_str(), GENERIC_READ | GENERIC_WRITE,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
    // An existing file keeps its text, so writing has to start at its end. The caller gets null if
    // the file cannot be opened or the seek fails.
    return file && SetFilePointerEx(file.get(), {}, nullptr, FILE_END) ? std::move(file) : nullptr;
}

bool StopFlag() {
    const ProgressDialog* progress = ProgressDialog::Current();
    return progress && progress->StopFlag();
}

void TakeBuildSteps(const std::function<void()>& onBuildStep) {
    MSG message;
    while (PeekMessageA(&message, nullptr, BuildStepMessage, BuildStepMessage, PM_REMOVE)) {
        // PeekMessageA can return WM_QUIT despite the filter, so the number is checked before a
        // step is counted.
        if (message.message == BuildStepMessage && onBuildStep) onBuildStep();
    }
}

void TakeMessage(const std::function<void()>& onBuildStep) {
    MSG message;
    const HCURSOR cursor = GetCursor();
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) return;
    // Fetching a message can make a window change the cursor, so the earlier one is put back.
    SetCursor(cursor);
    if (message.message != BuildStepMessage) {
        DispatchDuringWork(message);
    } else if (onBuildStep) {
        onBuildStep();
    }
}

ToolEnd WaitProcessPumping(const Process& tool, const std::function<void()>& onBuildStep) {
    // A click that the system fails to wake us for is still seen within this time.
    constexpr DWORD kLongestSleep = 100;
    bool canWait = true;
    while (canWait && !StopFlag() && tool.IsRunning()) {
        // Once this returns false the loop ends, and the blocking Wait below takes over.
        canWait = tool.WaitOrMessage(kLongestSleep);
        TakeMessage(onBuildStep);
    }
    if (StopFlag()) tool.Terminate();
    const DWORD exitCode = tool.Wait();
    // The driver may post its last steps just before it exits.
    TakeBuildSteps(onBuildStep);
    // The stop flag wins over the exit code: a tool that ended with 0 still counts as cancelled if
    // the flag is set by now.
    return {StopFlag() ? RunResult::Cancelled : ResultOf(exitCode), exitCode};
}

}  // namespace

RunResult RunProcessWait(std::string_view commandLine, bool show) {
    const auto process = StartProcess(commandLine, {.show = show});
    return process ? ResultOf(process->Wait()) : ReportNotStarted(commandLine, "");
}

ToolEnd RunToolWithStderrFile(std::string_view commandLine, bool show, std::string_view errorFile,
                              const std::function<void()>& onBuildStep) {
    UniqueHandle errors = OpenForChildToAppend(errorFile);
    if (!errors) {
        VurlError(" STDERR FILE creation has failed");
        return {RunResult::NotStarted};
    }
    const StandardHandles handles{GetStdHandle(STD_INPUT_HANDLE), GetStdHandle(STD_OUTPUT_HANDLE),
                                  errors.get()};
    const auto tool = StartProcess(commandLine, {.show = show, .handles = handles});
    // A started child has its own inherited handle, so this one is not needed during the wait.
    errors.reset();
    return tool ? WaitProcessPumping(*tool, onBuildStep) : ToolEnd{ReportNotStarted(commandLine, ".")};
}

bool RunProcessToFile(std::string_view commandLine, std::string_view outputFile) {
    SystemError error;
    const auto child = PipedProcess::Start(commandLine, error, REALTIME_PRIORITY_CLASS);
    if (!child) {
        ShowSystemError(error);
        return false;
    }
    // A program that reads its input now meets the end of it instead of waiting forever.
    child->CloseInput();
    std::string output;
    while (!child->Finished()) {
        child->WaitOrMessage();
        PumpBuildMessage();
        // Reading on each turn keeps the pipe from filling up, which would block the child.
        output += child->Read();
    }
    if (SafeWriteTextFile(outputFile, output)) return true;
    VurlMultError("Can't write ", outputFile);
    return false;
}

void ShowSystemError(const SystemError& error) {
    MessageBoxA(nullptr, error.Text().c_str(), error.call, MB_OK);
}

}  // namespace vurl
