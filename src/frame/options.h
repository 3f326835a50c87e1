// The switches of the Customize menu, and the tab width.
#pragma once

#include <optional>
#include <string_view>

namespace vurl {

enum class Option {
    StopOnErrors,
    SyntaxColoring,
    LoadAssociations,
    ProjectAnalysisEnabled,
    ProjectDependencies,
    BackupOnEdit,
    AutoSave,
    AutoErrorsToggle,
    ForceAbsoluteNames,
    AbbreviateNames,
    ShowSubProcesses,
    ShowIndentGuides,
    ShowLineNumbers,
    ShowFolding,
    ShowTreeTips,
    UpdateFileStatus,
    SaveConfigOnExit,
};

bool IsOn(Option option);
// Sets the flag and the check mark of its menu item. What else follows a change is its command's job.
void SetOption(Option option, bool on);

int CommandOfOption(Option option);
std::optional<Option> OptionOfCommand(int id);

// As the user or the project file gave it; it may be 0 or negative.
int TabWidthSetting();
void SetTabWidth(int setting);
// The width in effect, always above 0.
int TabWidth();

// The view options are kept with the project, and at once: writes a key of the open project's
// [Project] section, and tells the user when that fails.
void StoreInProjectFile(std::string_view key, std::string_view value);

}  // namespace vurl
