#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/win/handles.h"
#include "build/runner/runner.h"
#include "build/tool_call.h"
#include "frame/progress_dialog.h"

namespace vurl {

enum class BuildMode { Make, Build };

// What the progress dialog says of a tool, and the warning after its Cancel.
struct StepTexts {
    std::string_view action;
    std::string_view file;
    std::string_view aborted;
};

constexpr std::string_view kBuildAborted = "BUILD Aborted";
constexpr std::string_view kCommandAborted = "Command Aborted";
constexpr std::string_view kFilterAborted = "User Filter Aborted";

// Removes the diagnostics of earlier runs, or tells the user why not.
[[nodiscard]] bool ResetErrorFile();
// Runs a tool under a status dialog of its own, and warns of a Cancel.
[[nodiscard]] RunResult RunUnderCommandStatus(const ToolCall& call, std::string_view title);

// The tools that one command runs: their error file, the script that records them, and the dialog
// that stands meanwhile.
class BuildRun {
public:
    // Starts both files anew. False when the user has been told that this failed.
    [[nodiscard]] bool Begin();

    void OpenBuildProgress(BuildMode mode, size_t steps);
    void BuildProgressStep() { progress_->Step(); }
    void ShowBuildFile(std::string_view path) const { progress_->ShowFile(path); }
    void CloseBuildProgress() { progress_.reset(); }

    // What must be ready once the command is in the script and before it runs. False when the user
    // has been told that it is not; the command is then not run.
    using Preparation = std::function<bool()>;

    // Under the progress dialog. It warns of a Cancel; a failure is the caller's to report.
    [[nodiscard]] RunResult RunStep(const ToolCall& call, const StepTexts& texts,
                                    const std::function<void()>& onBuildStep = {},
                                    const Preparation& prepare = {});
    // As RunUnderCommandStatus.
    [[nodiscard]] RunResult RunAlone(const ToolCall& call, std::string_view title,
                                     const Preparation& prepare = {});

private:
    [[nodiscard]] bool Record(std::string_view line);

    UniqueHandle script_;
    std::optional<ProgressDialog> progress_;
};

// Whether a tool succeeded; the diagnostics of one that failed are reported.
[[nodiscard]] bool Passed(RunResult result);

}  // namespace vurl
