/*
 * Decides what a right click on a tree item does. A held key may run a command at once; otherwise
 * the item gets its popup menu, and an item without one goes to onEditTreeItem. A menu is set up
 * for the item just before it is shown. The chosen command is not handled here: it goes to the
 * tree's parent, which must have noted the clicked item beforehand.
 */
#include "project/browser/tree_popups.h"

#include <algorithm>

#include "base/win/files.h"
#include "base/win/window.h"
#include "frame/main_window.h"
#include "frame/popup_menus.h"
#include "project/browser/associations.h"
#include "project/browser/item_files.h"
#include "project/browser/kind_table.h"
#include "project/browser/record_items.h"
#include "project/browser/tree_host.h"
#include "project/groups.h"
#include "project/model/current_project.h"
#include "project/targets/generated_names.h"
#include "resources/browser.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;

// What a right click does in place of the popup while a key is held. The first that fits counts.
struct Shortcut {
    Kind kind;
    // A virtual key code, looked up at the time of the click.
    int key;
    int command;
};

// The order counts when both keys are down: on the project directory Shift comes first, so Shift
// with Control gives IDT_UPDATE. On a subdirectory, which has no Shift entry, the same keys give
// IDT_REFRESH_DIRECTORY.
constexpr Shortcut kShortcuts[] = {
    {Kind::ProjectDirectory, VK_SHIFT, IDT_UPDATE},
    {Kind::ProjectDirectory, VK_CONTROL, IDT_REFRESH_DIRECTORY},
    {Kind::SubDirectory, VK_CONTROL, IDT_REFRESH_DIRECTORY},
    {Kind::IncludePaths, VK_SHIFT, IDT_UPDATE},
    {Kind::IncludePaths, VK_CONTROL, IDT_REFRESH_PATHS},
    {Kind::ObjectPaths, VK_SHIFT, IDT_UPDATE},
    {Kind::ObjectPaths, VK_CONTROL, IDT_REFRESH_PATHS},
    {Kind::ListingDirectory, VK_SHIFT, IDT_SET_LISTING_DIR},
    {Kind::ListingDirectory, VK_CONTROL, IDT_OPEN_LISTING_DIR},
    {Kind::ObjectDirectory, VK_SHIFT, IDT_SET_OBJECT_DIR},
    {Kind::ObjectDirectory, VK_CONTROL, IDT_OPEN_OBJECT_DIR},
};

// Null when the kind has no popup. Listed files share one kind, so the name of the file picks the
// menu; a name that is neither an executable's nor an object's falls back to the kind's own.
const char* PopupName(const TreeItem& item) {
    if (item.Kind() == Kind::ListedFile) {
        const std::string path = PathOfItem(item);
        if (IsExecName(path)) return "EXECFILEPOPUP";
        if (IsObjName(path)) return "OBJFILEPOPUP";
    }
    return TraitsOf(item.Kind()).popup;
}

void EnableAll(HMENU menu, bool enabled) {
    for (int position = 0, count = GetMenuItemCount(menu); position < count; ++position) {
        // A separator has the identifier 0 and is passed over.
        if (const int id = static_cast<int>(GetMenuItemID(menu, position))) EnableCommand(menu, id, enabled);
    }
}

void PrepareFilePopup(HMENU menu, const ProjectFile& file) {
    EnableCommand(menu, IDT_IGNORE, !IsImplicitFile(file));
    SetCommandText(menu, IDT_IGNORE, file.excluded ? "&Ignored" : "&Ignore");
    CheckCommand(menu, IDT_IGNORE, file.excluded);
    // The suffix follows the whole name: for main.c the backup is main.c.sav.
    EnableCommand(menu, IDT_RESTORE_BACKUP, FileExists(file.path + ".sav"));
}

// What the implicit group holds goes with it at a change of target.
void PrepareGroupPopup(HMENU menu, const ProjectGroup& group) {
    const bool takesMore = !IsImplicitGroup(group);
    for (const int id : {IDT_GROUP_ADD_FILE, IDT_GROUP_ADD_GROUP}) EnableCommand(menu, id, takesMore);
}

// The generated files are Vurl's own.
void PrepareListedFilePopup(HMENU menu, std::string_view path) {
    // The menu may still be grey from the last file it was shown for, so everything is enabled
    // before the exceptions are made.
    EnableAll(menu, true);
    if (IsProjectLinkFile(CurrentProject(), path) || IsProjectOblFile(CurrentProject(), path)) {
        for (const int id : {IDT_OPEN, IDT_EDIT, IDT_REMOVE}) EnableCommand(menu, id, false);
    }
}

// The current mode is checked and grey, and only the other one can be chosen. With an automatic
// file, Automatic is checked and Manual enabled; with a target and no automatic file it is the
// other way round. With neither, both are grey and unchecked.
void PrepareLinkerPopup(HMENU menu) {
    const bool automatic = CurrentProject().HasAutomaticLinkFile();
    const bool manual = CurrentProject().target && !automatic;
    SetCommandText(menu, IDT_COMMAND_FILE, automatic ? "View Command File" : "Edit Command File");
    CheckCommand(menu, IDT_COMMAND_FILE_AUTOMATIC, automatic);
    EnableCommand(menu, IDT_COMMAND_FILE_AUTOMATIC, manual);
    CheckCommand(menu, IDT_COMMAND_FILE_MANUAL, manual);
    EnableCommand(menu, IDT_COMMAND_FILE_MANUAL, automatic);
}

// The popups are shared, so what depends on the item is set for each showing.
void PreparePopup(HMENU menu, const TreeItem& item) {
    // Files and groups are looked up by item and not by kind, as their kinds change with their
    // state.
    if (const ProjectFile* file = FindFileByItem(item.handle)) return PrepareFilePopup(menu, *file);
    if (const ProjectGroup* group = FindGroupByItem(item.handle)) return PrepareGroupPopup(menu, *group);
    const ProjectRecord& project = CurrentProject();
    switch (item.Kind()) {
        case Kind::ProjectDirectory:
            EnableCommand(menu, IDT_UPDATE, project.directoryGiven);
            EnableCommand(menu, IDT_FILTER, !project.directory.empty());
            break;
        case Kind::IncludePaths: EnableCommand(menu, IDT_FILTER, !project.includePath.empty()); break;
        case Kind::ListedFile: PrepareListedFilePopup(menu, PathOfItem(item)); break;
        case Kind::Include:
        case Kind::Document:
            EnableAll(menu, true);
            // Open is taken back after EnableAll when no program is associated with the file.
            EnableCommand(menu, IDT_OPEN, HasAssociation(PathOfItem(item)));
            break;
        // The name of a new project, "<Project_ExecFile>", is one that no file can have.
        case Kind::OutputFile: EnableAll(menu, FileExists(project.outputFile)); break;
        case Kind::Linker: PrepareLinkerPopup(menu); break;
        default: break;
    }
}

void ShowPopup(HMENU menu, const TreeItem& item, POINT point) {
    const HWND tree = item.tree.Handle();
    // The menu opens at the mouse's x but at the top of the item's line: a click at (40, 37) on a
    // line that starts at 32 gives (40, 32). These are client coordinates, and TrackPopupMenu
    // wants those of the screen.
    POINT corner{point.x, item.tree.LineRect(item.handle).top};
    ClientToScreen(tree, &corner);
    // The owner is the tree's parent, so the choice arrives there as a WM_COMMAND.
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_LEFTBUTTON, corner.x, corner.y, 0, GetParent(tree), nullptr);
}

}  // namespace

void TreeContextMenu(const TreeItem& item, POINT point) {
    const auto shortcut = std::ranges::find_if(kShortcuts, [kind = item.Kind()](const Shortcut& entry) {
        return entry.kind == kind && IsKeyDown(entry.key);
    });
    // A shortcut comes before the menu and also skips the check of the include file.
    if (shortcut != std::end(kShortcuts)) return onTreeCommand(shortcut->command, item);

    const char* name = PopupName(item);
    if (!name) return onEditTreeItem(item);
    const HMENU menu = PopupMenu(name);
    // Nothing happens when the menu cannot be had or the include check fails, so PreparePopup has
    // a menu to work on.
    if (!menu || !CheckIncludeFound(item)) return;
    PreparePopup(menu, item);
    ShowPopup(menu, item, point);
}

}  // namespace vurl
