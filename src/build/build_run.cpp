/*
 * Runs the tools of a build one after another, collecting their standard error in one error file
 * and their command lines in a batch file. Begin empties the first and starts the second. Each
 * step is then recorded, prepared and run, either under the shared progress dialog or under a
 * status dialog of its own. RunTool does the running for both and sees to it that a failure is
 * noted, and Passed reports the errors of a failed run.
 */
#include "build/build_run.h"

#include <algorithm>

#include "base/time_text.h"
#include "base/win/files.h"
#include "build/error_window.h"
#include "frame/message_boxes.h"
#include "frame/options.h"

namespace vurl {
namespace {

constexpr char kBuildScript[] = ".Vurl_Temp\\VURLBLD.BAT";
constexpr std::string_view kInProjectDirectory = " in Project directory. ";
constexpr size_t kLongestShownCommand = 72;

void ShowBuildStep(const ProgressDialog& progress, const StepTexts& texts, const std::string& command) {
    progress.ShowAction(texts.action);
    progress.ShowFile(texts.file);
    progress.ShowDetail(
        command.size() > kLongestShownCommand ? command.substr(0, kLongestShownCommand) + "..." : command);
}

// A program that a filter has left running may still have it open.
UniqueHandle OpenErrorFile(DWORD access, DWORD disposition) {
    return OwnFile(CreateFileA(std::string{kErrorFile}.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool AppendText(const UniqueHandle& file, std::string_view text) {
    const std::string bytes = WithCrLf(text);
    DWORD written = 0;
    if (file) WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    // With no file nothing is written, so a text that is not empty gives false; callers need not
    // test the handle first.
    return written == bytes.size();
}

// A tool may end without ending its last line. The next tool's first line would then be joined to it,
// and a keyword at its start would count for nothing.
void EndLastLineOfErrorFile() {
    // FILE_APPEND_DATA without the general write right puts each write at the end, wherever the
    // reading below has left the file pointer.
    const UniqueHandle file = OpenErrorFile(GENERIC_READ | FILE_APPEND_DATA, OPEN_EXISTING);
    char last = '\n';
    DWORD read = 0;
    // In an empty file the seek to one byte before the end fails, and nothing is added.
    if (file && SetFilePointerEx(file.get(), {.QuadPart = -1}, nullptr, FILE_END) &&
        ReadFile(file.get(), &last, 1, &read, nullptr) && read == 1 && last != '\n') {
        AppendText(file, "\n");
    }
}

// Its standard error goes to the error file. A failure always leaves a line there that counts as an error.
RunResult RunTool(std::string_view commandLine, const std::function<void()>& onBuildStep = {}) {
    EndLastLineOfErrorFile();
    // Measured after the line end was added, so that this byte does not count as the tool's
    // output.
    const std::uint64_t before = FileSize(kErrorFile).value_or(0);
    const auto [result, exitCode] =
        RunToolWithStderrFile(commandLine, IsOn(Option::ShowSubProcesses), kErrorFile, onBuildStep);
    if (result == RunResult::Failed) {
        const std::string note = FailureNote(ErrorsWrittenAfter(before), commandLine, exitCode);
        // The note is shown to the user if the file will not take it, so the failure is not lost.
        if (!AppendText(OpenErrorFile(FILE_APPEND_DATA, OPEN_ALWAYS), note)) VurlMultError(note);
    }
    return result;
}

}  // namespace

bool ResetErrorFile() {
    if (RemoveFile(kErrorFile) || !FileExists(kErrorFile)) return true;
    // A file that cannot be deleted, perhaps because a program has it open, can still be emptied
    // in place.
    if (OpenErrorFile(GENERIC_WRITE, TRUNCATE_EXISTING)) return true;
    ShowAccessError(kErrorFile, kInProjectDirectory);
    return false;
}

RunResult RunUnderCommandStatus(const ToolCall& call, std::string_view title) {
    std::optional<ProgressDialog> status{"ONECMD"};
    status->ShowFile(title);
    // Keeps the end of a long command, where ShowBuildStep keeps the start: of 100 characters the
    // first 28 are cut and the last 72 follow the dots.
    const size_t excess = call.shown.size() - std::min(call.shown.size(), kLongestShownCommand);
    status->ShowDetail((excess > 0 ? "..." : "") + call.shown.substr(excess));
    const RunResult result = RunTool(call.command);
    // Takes the dialog down before the warning appears.
    status.reset();
    if (result == RunResult::Cancelled) VurlWarning(kCommandAborted);
    return result;
}

bool BuildRun::Begin() {
    if (!ResetErrorFile()) return false;
    RemoveFile(kBuildScript);
    // If this fails, script_ is null and the Record below fails in turn, which tells the user.
    script_ = OwnFile(CreateFileA(kBuildScript, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    return Record(
        CatStrings("REM       COMMAND FILE BUILT BY VURL \n", "REM       ", CurrentTimeText(), "\nREM"));
}

void BuildRun::OpenBuildProgress(BuildMode mode, size_t steps) {
    progress_.emplace(mode == BuildMode::Build ? "BUILDPROGRESS" : "MAKEPROGRESS", static_cast<int>(steps));
}

RunResult BuildRun::RunStep(const ToolCall& call, const StepTexts& texts,
                            const std::function<void()>& onBuildStep, const Preparation& prepare) {
    // The command is recorded before it is prepared, so the script also holds a step whose
    // preparation then fails.
    if (!Record(call.recorded) || (prepare && !prepare())) return RunResult::NotStarted;
    // OpenBuildProgress must have been called by now, since progress_ is used without a test;
    // RunAlone does not need it.
    ShowBuildStep(*progress_, texts, call.shown);
    const RunResult result = RunTool(call.command, onBuildStep);
    if (result == RunResult::Cancelled) VurlWarning(texts.aborted);
    return result;
}

RunResult BuildRun::RunAlone(const ToolCall& call, std::string_view title, const Preparation& prepare) {
    if (!Record(call.recorded) || (prepare && !prepare())) return RunResult::NotStarted;
    return RunUnderCommandStatus(call, title);
}

bool BuildRun::Record(std::string_view line) {
    if (AppendText(script_, CatStrings(line, '\n'))) return true;
    ShowAccessError(kBuildScript, kInProjectDirectory);
    return false;
}

bool Passed(RunResult result) {
    // Only a failure is reported here; a cancelled run has already had its warning.
    if (result == RunResult::Failed) ReportBuildErrors();
    return result == RunResult::Succeeded;
}

}  // namespace vurl
