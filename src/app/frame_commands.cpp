// The Customize and Help menus.

#include <algorithm>

#include "app/commands.h"
#include "build/runner/toolchain_queries.h"
#include "editor/editor_style.h"
#include "editor/tab_width_dialog.h"
#include "frame/about_dialog.h"
#include "frame/help.h"
#include "frame/host.h"
#include "frame/key_bindings.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/source_style.h"
#include "frame/user_config.h"
#include "frame/web_menu.h"
#include "project/browser/source_items.h"
#include "resources/commands.h"

namespace vurl {
namespace {

struct ColorCommand {
    int id;
    SourceColor color;
};

// This table decides which ids RunColorCommand accepts: an id without a row is refused there, and
// so by FrameCommand as well.
constexpr ColorCommand kColorCommands[] = {
    {IDM_COLOR_COMMENTS, SourceColor::Comments},
    {IDM_COLOR_C_KEYWORD, SourceColor::CKeyword},
    {IDM_COLOR_C_LIBRARY, SourceColor::CLibrary},
    {IDM_COLOR_KERNEL_OBJECTS, SourceColor::KernelObjects},
    {IDM_COLOR_KERNEL_SERVICES, SourceColor::KernelServices},
    {IDM_COLOR_MNEMONICS, SourceColor::Mnemonics},
    {IDM_COLOR_DIRECTIVES, SourceColor::AssemblerDirectives},
    {IDM_COLOR_PREPROCESSOR, SourceColor::Preprocessor},
    {IDM_COLOR_LINK_DIRECTIVES, SourceColor::LinkDirectives},
};

void ReportUnlessWritten(bool written) {
    if (!written) VurlMultError("Can't write ", UserConfigFile());
}

void ApplyViewOption(Option option, std::string_view projectKey) {
    // The option has already been switched when this runs, so IsOn gives the new value, and that
    // is what goes into the project file.
    StoreInProjectFile(projectKey, IsOn(option) ? "YES" : "NO");
    RestyleAllEdits();
}

void ToggleOption(Option option) {
    // The switch comes first because the steps below read the option again: they write or redraw
    // according to its new state.
    SetOption(option, !IsOn(option));
    switch (option) {
        case Option::LoadAssociations: ReportUnlessWritten(WriteAssociationsOption()); break;
        case Option::AbbreviateNames: RefreshFileNames(); break;
        case Option::SyntaxColoring: RestyleAllEdits(); break;
        case Option::ShowIndentGuides: ApplyViewOption(option, "IndentGuides"); break;
        case Option::ShowLineNumbers: ApplyViewOption(option, "LineNumbers"); break;
        case Option::ShowFolding: ApplyViewOption(option, "Folding"); break;
        // The remaining options need nothing done at once; code that asks IsOn later sees the
        // change.
        default: break;
    }
}

bool RunColorCommand(int id) {
    const auto command = std::ranges::find(kColorCommands, id, &ColorCommand::id);
    if (command == std::end(kColorCommands)) return false;
    // Editors are restyled only if a colour was really chosen. The command counts as handled
    // either way.
    if (ChooseSyntaxColor(command->color)) RestyleEditsUsing(command->color);
    return true;
}

}  // namespace

bool SaveUserConfig() {
    // Settings and key bindings go into the same Profile within one update, so a single result
    // covers both. The menu command reports a failure, while closing the main window ignores it.
    return UpdateUserConfig([](Profile& config) {
        WriteUserConfig(config);
        SaveKeyBindings(config);
    });
}

bool FrameCommand(int id) {
    // Option items are recognised by OptionOfCommand before the switch, so a new option needs no
    // case below, just a step in ToggleOption if it has an effect at once.
    if (const auto option = OptionOfCommand(id)) {
        ToggleOption(*option);
        return true;
    }
    switch (id) {
        // Takes the same way as the window's own close button, so the user is asked about modified
        // files and can still keep the window open.
        case IDM_EXIT: SendMessageA(MainWindow(), WM_CLOSE, 0, 0); break;
        case IDM_SAVE_CONFIG: ReportUnlessWritten(SaveUserConfig()); break;
        case IDM_FONT:
            if (ChooseSourceFont()) RestyleAllEdits();
            break;
        case IDM_TAB_WIDTH: EditTabWidth(); break;
        case IDM_KEY_BINDING: KeyBindingDialog(); break;
        case IDM_ABOUT: ShowAboutDialog(GetCompilerVersion()); break;
        case IDM_HELP_VURL: ShowHtmlHelp(MainWindow(), "VURLUSE.CHM"); break;
        case IDM_HELP_C: ShowHtmlHelp(MainWindow(), "QHELP.CHM"); break;
        case IDM_HELP_LIBRARY: ShowHtmlHelp(MainWindow(), "QLIB.CHM"); break;
        case IDM_HELP_KERNEL: ShowHtmlHelp(MainWindow(), "KERNEL.CHM"); break;
        // SizeMainWindow adds the menu item for this when the host has named a target help file.
        // The file is opened with WinHelp, unlike the CHM files above.
        case IDM_HELP_TARGET: ShowWinHelp(MainWindow(), TargetHelpFile(), HELP_INDEX); break;
        case IDM_WEB_SITE: OpenWebSite(); break;
        // Colour commands come last, and their answer decides whether the id is known here at all.
        default: return RunColorCommand(id);
    }
    return true;
}

}  // namespace vurl
