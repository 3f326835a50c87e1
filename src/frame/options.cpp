/*
 * Holds the on/off options and the tab width in memory, and mirrors each option in the check mark
 * of its menu item. One table ties an option to its command and its flag, and is searched by
 * option or by command. Setting a value does not write it to disk; StoreInProjectFile is a
 * separate step for the caller.
 */
#include "frame/options.h"

#include <algorithm>

#include "base/text.h"
#include "base/win/files.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "project/model/current_project.h"
#include "resources/commands.h"

namespace vurl {
namespace {

struct Switch {
    Option option;
    int command;
    bool on;
};

// The check marks of the menu resource match these initial values.
Switch switches[] = {
    {Option::StopOnErrors, IDM_DO_NOT_STOP_ON_ERRORS, true},
    {Option::SyntaxColoring, IDM_SYNTAX_COLORING, true},
    {Option::LoadAssociations, IDM_LOAD_ASSOCIATIONS, false},
    {Option::ProjectAnalysisEnabled, IDM_PROJECT_ANALYSIS, false},
    {Option::ProjectDependencies, IDM_PROJECT_DEPENDENCIES, true},
    {Option::BackupOnEdit, IDM_BACKUP_ON_EDIT, false},
    {Option::AutoSave, IDM_AUTO_SAVE, false},
    {Option::AutoErrorsToggle, IDM_AUTO_ERRORS, true},
    {Option::ForceAbsoluteNames, IDM_ABSOLUTE_NAMES, false},
    {Option::AbbreviateNames, IDM_ABBREVIATE_NAMES, false},
    {Option::ShowSubProcesses, IDM_SHOW_SUBPROCESSES, false},
    {Option::ShowIndentGuides, IDM_INDENT_GUIDES, true},
    {Option::ShowLineNumbers, IDM_LINE_NUMBERS, true},
    {Option::ShowFolding, IDM_FOLDING, true},
    {Option::ShowTreeTips, IDM_TREE_TIPS, true},
    {Option::UpdateFileStatus, IDM_UPDATE_FILE_STATUS, true},
    {Option::SaveConfigOnExit, IDM_SAVE_CONFIG_ON_EXIT, false},
};

// Kept as it was given, even when unusable as a width; TabWidth converts it at each reading.
int tabWidthSetting = 8;

// The result of the search is dereferenced without a test, so every Option must have a row in the
// table. A new enumerator needs its row at the same time.
Switch& SwitchOf(Option option) {
    return *std::ranges::find(switches, option, &Switch::option);
}

}  // namespace

bool IsOn(Option option) {
    return SwitchOf(option).on;
}

void SetOption(Option option, bool on) {
    SwitchOf(option).on = on;
    // This menu item is worded in the negative, so its mark is the inverse of the flag.
    // StopOnErrors on gives true != true, no mark; AutoSave on gives true != false, a mark.
    const bool itemSaysTheOpposite = option == Option::StopOnErrors;
    CheckCommand(MainMenu(), CommandOfOption(option), on != itemSaysTheOpposite);
}

int CommandOfOption(Option option) {
    return SwitchOf(option).command;
}

// Empty for a command that is no switch, so the result also tells whether the command is one.
std::optional<Option> OptionOfCommand(int id) {
    const auto found = std::ranges::find(switches, id, &Switch::command);
    return found == std::end(switches) ? std::nullopt : std::optional{found->option};
}

int TabWidthSetting() {
    return tabWidthSetting;
}

void SetTabWidth(int setting) {
    tabWidthSetting = setting;
}

int TabWidth() {
    return EffectiveTabWidth(tabWidthSetting);
}

void StoreInProjectFile(std::string_view key, std::string_view value) {
    // A new project that has no file yet gets these keys when it is saved.
    const std::string& path = CurrentProject().filePath;
    if (!FileExists(path)) return;
    // Only a failed update of an existing file is reported; a file that does not exist was passed
    // over above without a message.
    if (!UpdateProfile(path, [&](Profile& profile) { profile.Write("Project", key, value); })) {
        VurlMultError("Can't write Project File: ", path);
    }
}

}  // namespace vurl
