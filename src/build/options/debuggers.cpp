#include "build/options/debuggers.h"

#include <array>
#include <optional>

#include "base/paths.h"
#include "base/win/common_dialogs.h"
#include "base/win/files.h"
#include "base/win/process.h"
#include "build/options/debugger_command.h"
#include "build/options/launch.h"
#include "build/options/settings_dialog.h"
#include "build/tools/installed_tools.h"
#include "frame/message_boxes.h"
#include "frame/toolbar.h"
#include "project/browser/tool_view.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "resources/options.h"

namespace vurl {
namespace {

constexpr UINT kExecSecondInstance = 16;

// The last instance that was started for each slot.
std::array<std::optional<Process>, 2> debugProcesses;

class DebuggerOptionsDialog final : public SettingsDialog {
public:
    explicit DebuggerOptionsDialog(std::string& options) : SettingsDialog("DBGEDIT"), options_(options) {}

private:
    void OnInit() override {
        Item(IDC_OPTION_TEXT).LimitText(kLongestText);
        BindText(IDC_OPTION_TEXT, options_);
    }

    std::string& options_;
};

std::optional<std::string> LocateExecutable(const std::string& initialPath) {
    return AskFileToOpen({.owner = MainWindow(),
                          .title = "Locate ",
                          .filters = {{"exe Files(*.exe)", "*.exe"}},
                          .initialName = initialPath});
}

std::string ProgramOf(const DebuggerSettings& debugger) {
    return DebuggerProgram(debugger.command, CurrentDirectory(), RealDisk());
}

}  // namespace

void SetDebugger(size_t slot) {
    std::string& command = CurrentProject().debuggers.at(slot).command;
    const auto path = LocateExecutable(command);
    if (!path) return;
    command = *path;
    RefreshToolLabels();
    SetProjectModified();
    EnableRunToolButtons();
}

void EditDebuggerOptions(HWND owner, size_t slot) {
    DebuggerOptionsDialog{CurrentProject().debuggers.at(slot).options}.Edit(owner);
}

void StartDebugger(size_t slot) {
    const ProjectRecord& project = CurrentProject();
    const DebuggerSettings& debugger = project.debuggers.at(slot);
    if (debugger.command.empty()) return;

    std::optional<Process>& instance = debugProcesses.at(slot);
    if (instance && instance->IsRunning()) {
        if (project.outputFile.empty()) return;
        instance->Terminate();
    }
    const std::string commandLine =
        ProgramOf(debugger) + DebuggerArguments(project, debugger.options, CompilerIncludeDir());
    // A start that fails leaves the slot empty and says nothing.
    const ScopedDirectory directory{DirectoryPart(debugger.command)};
    instance = StartDetachedProcess(commandLine);
}

void DebugFile(std::string_view path) {
    const DebuggerSettings& debugger = CurrentProject().debuggers.front();
    if (debugger.command.empty()) {
        VurlError("No Debug Command");
        return;
    }
    const UINT result =
        WinExec(CatStrings(ProgramOf(debugger), ' ', QuotedIfBlank(path)).c_str(), SW_SHOWNORMAL);
    if (result == kExecSecondInstance) {
        VurlWarning("Debugger Already Active");
    } else if (result < kExecStarted) {
        ShowExecError(result);
    }
}

}  // namespace vurl
