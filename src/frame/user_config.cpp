/*
 * Moves the option flags, the source style and the main window's place between the running program
 * and the user configuration file. One table of keys serves both loading and storing, so a row
 * added to it takes part in both. Loading reads the file afresh, while storing fills a profile
 * that the caller hands in. Load File Associations stays out of the table and has its own pair of
 * functions.
 */
#include "frame/user_config.h"

#include <algorithm>
#include <climits>

#include "base/win/files.h"
#include "base/win/window.h"
#include "frame/host.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/source_style.h"

namespace vurl {
namespace {

constexpr std::string_view kWindowSection = "VurlWindow";

// What a key's first letter has to be.
enum class Rule { OnUnlessNo, OffUnlessYes, YesOrMissing };

// The rule matters only for reading; on writing, each option is stored as a plain flag.
struct OptionKey {
    std::string_view key;
    Option option;
    Rule rule;
};

constexpr OptionKey kOptionKeys[] = {
    {"Project_Dependencies", Option::ProjectDependencies, Rule::OnUnlessNo},
    {"Project_Analysis", Option::ProjectAnalysisEnabled, Rule::OffUnlessYes},
    {"Auto_Save", Option::AutoSave, Rule::OffUnlessYes},
    {"Backup", Option::BackupOnEdit, Rule::OffUnlessYes},
    {"Errors_Toggle", Option::AutoErrorsToggle, Rule::OnUnlessNo},
    {"Absolute_Names", Option::ForceAbsoluteNames, Rule::OffUnlessYes},
    {"Abbreviate_Names", Option::AbbreviateNames, Rule::YesOrMissing},
    {"Update_File_Status", Option::UpdateFileStatus, Rule::OnUnlessNo},
    {"Show_SubProcs", Option::ShowSubProcesses, Rule::OffUnlessYes},
    {"Show_Tips", Option::ShowTreeTips, Rule::OnUnlessNo},
    {"Save_on_Exit", Option::SaveConfigOnExit, Rule::OffUnlessYes},
};

// Under OnUnlessNo the text "No" becomes "no" and turns the option off, while "0" leaves it on.
// The other two rules differ only in the fallback that they hand to ReadFlag.
bool ReadOption(const Profile& config, const OptionKey& entry) {
    if (entry.rule == Rule::OnUnlessNo) return !LowerCase(config.Read("Options", entry.key)).starts_with('n');
    return config.ReadFlag("Options", entry.key, entry.rule == Rule::YesOrMissing);
}

void WriteWindowPlacement(Profile& config) {
    const RECT rect = WindowRect(MainWindow());
    config.WriteInt(kWindowSection, "Left", rect.left);
    config.WriteInt(kWindowSection, "Top", rect.top);
    config.WriteInt(kWindowSection, "Right", rect.right);
    config.WriteInt(kWindowSection, "Bottom", rect.bottom);
    config.WriteFlag(kWindowSection, "Maximize", IsZoomed(MainWindow()));
}

}  // namespace

Profile UserConfig() {
    return LoadProfile(UserConfigFile());
}

bool UpdateUserConfig(const std::function<void(Profile&)>& change) {
    return UpdateProfile(UserConfigFile(), change);
}

void LoadUserConfig() {
    // The defaults stand in, and the file is never written over.
    if (ReadProfileFile(UserConfigFile()).fault == ProfileFile::Fault::NotText) {
        VurlMultError("Can't Read file: ", UserConfigFile(), kNotProfileText);
    }
    const Profile config = UserConfig();
    // The command carries no wanted value, so it is sent only for an option that differs from the
    // file.
    for (const OptionKey& entry : kOptionKeys) {
        // Through its command, so that the flag, the check mark and the effect share one path.
        if (ReadOption(config, entry) != IsOn(entry.option)) SendCommand(CommandOfOption(entry.option));
    }
    ReadSourceStyle(config);
}

bool ReadWindowPlacement() {
    const Profile config = UserConfig();
    // The file may hold any number. Within 16 bits the width is at most 32767 + 32768 = 65535, so
    // the arithmetic below can't overflow.
    const auto edge = [&](std::string_view key, int fallback) {
        return std::clamp(config.ReadInt(kWindowSection, key, fallback), SHRT_MIN, SHRT_MAX);
    };
    const RECT stored{edge("Left", 10), edge("Top", 10), edge("Right", 500), edge("Bottom", 400)};
    // Returns before the window is moved, so the stored edges go unused here.
    if (config.ReadFlag(kWindowSection, "Maximize")) return true;

    // Left 300 with Right 200 would give a width of -100, so 400 is taken instead.
    RECT rect = RectAt(stored.left, stored.top, Width(stored) > 0 ? Width(stored) : 400,
                       Height(stored) > 0 ? Height(stored) : 300);
    // Null means that the rectangle touches no monitor, as after a screen was unplugged; the
    // window then moves to 0, 0 and keeps its size.
    const bool screenIsGone = !MonitorFromRect(&rect, MONITOR_DEFAULTTONULL);
    if (screenIsGone) OffsetRect(&rect, -rect.left, -rect.top);
    MoveWindow(MainWindow(), rect.left, rect.top, Width(rect), Height(rect), FALSE);
    return false;
}

void WriteUserConfig(Profile& config) {
    for (const OptionKey& entry : kOptionKeys) config.WriteFlag("Options", entry.key, IsOn(entry.option));
    config.WriteFlag("Layout", "Buttons", false);
    config.WriteFlag("Layout", "Status", false);
    WriteSourceStyle(config);
    // A minimized window has no useful rectangle, so the keys of the last stored place are left as
    // they are.
    if (!IsIconic(MainWindow())) WriteWindowPlacement(config);
}

// Sets the flag directly, without the command that LoadUserConfig sends for the options of the
// table.
void ReadAssociationsOption() {
    SetOption(Option::LoadAssociations, UserConfig().ReadFlag("OPTIONS", "PREFERENCES"));
}

bool WriteAssociationsOption() {
    return UpdateUserConfig(
        [](Profile& config) { config.WriteFlag("OPTIONS", "PREFERENCES", IsOn(Option::LoadAssociations)); });
}

}  // namespace vurl
