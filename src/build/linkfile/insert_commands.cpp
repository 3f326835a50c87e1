/*
 * Carries out the insert commands of the link file menu in two stages. LinesToInsert runs the
 * dialog or lookup for the id and gives finished text, each line ended by a line feed;
 * LkfPopupCommand then puts it into the editor. Keeping the two apart means that a cancelled
 * dialog, which gives an empty text, leaves the editor and its undo history alone.
 */
#include "build/linkfile/insert_commands.h"

#include "base/paths.h"
#include "base/win/common_dialogs.h"
#include "build/linkfile/inserted_lines.h"
#include "build/linkfile/link_lines.h"
#include "build/linkfile/list_dialogs.h"
#include "build/linkfile/segment_dialog.h"
#include "build/linkfile/symbol_dialog.h"
#include "build/tools/installed_tools.h"
#include "frame/main_window.h"
#include "frame/popup_menus.h"
#include "project/model/current_project.h"
#include "resources/commands.h"

namespace vurl {
namespace {

// Each command gives the lines that it inserts: none when the user cancels.
std::string InsertObjectFileNames(const EditRecord* edit) {
    StringList names = AskFilesToOpen({.owner = edit ? edit->window : MainWindow(),
                                       .title = "Add File",
                                       .filters = {{"o Files(*.o)", "*.o"}, AllFilesFilter()}});
    // The directory is dropped, so the linker has to find these objects through its library
    // directories.
    for (std::string& name : names) name = LowerCase(FileNamePart(name));
    return ObjectLines(names);
}

std::string InsertAllProjectObjects() {
    return ObjectLines(ProjectObjectNames(CurrentProject()));
}

std::string SelectLibs() {
    const std::vector<LibraryModel>& models = Installed().libraries.models;
    // Without installed models there is nothing to choose from, and the dialog is not shown.
    return models.empty() ? "" : LibraryLines(ChooseLibraries(models));
}

std::string InsertDefaultLibs() {
    return LibraryLines(Installed().libraries.defaults);
}

// Project libraries are written as quoted paths, like objects, whereas LibraryLines expects lines
// of the library definitions.
std::string InsertProjectLibs() {
    StringList paths;
    for (const ProjectListNode& library : CurrentProject().libraries) paths.push_back(library.path);
    return ObjectLines(paths);
}

std::string InsertSegmentDialog(const EditRecord* edit) {
    // The editor's lines go to the dialog as context; the nullopt asks for a new segment instead
    // of a change to an existing one.
    const auto segment = AskSegment(MainWindow(), edit ? edit->control.Lines() : StringList{}, std::nullopt);
    return segment ? CatStrings(kSegmentKeyword, ' ', ComposeSegment(*segment), '\n') : "";
}

std::string InsertSymbolDialog(const EditRecord* edit) {
    const auto symbol = AskSymbol(edit ? edit->control.Lines() : StringList{}, std::nullopt);
    return symbol ? CatStrings(kSymbolKeyword, ' ', ComposeSymbol(*symbol), '\n') : "";
}

// Nothing for another command.
std::optional<std::string> LinesToInsert(const EditRecord* edit, int id) {
    // An unknown id gives nullopt, which differs from the empty text of a cancelled command,
    // though the caller inserts nothing for either.
    const ProjectRecord& project = CurrentProject();
    switch (id) {
        case IDM_LKF_FILE_NAME: return InsertObjectFileNames(edit);
        case IDM_LKF_ALL_FILES: return InsertAllProjectObjects();
        case IDM_LKF_PROJECT_FILES: return ObjectLines(SelectProjectFilesDialog(ProjectObjectNames(project)));
        case IDM_LKF_GROUPS: return GroupLines(project, SelectGroupsDialog(ListGroupNames(project)));
        case IDM_LKF_COMPILER_LIBS: return SelectLibs();
        case IDM_LKF_DEFAULT_LIBS: return InsertDefaultLibs();
        case IDM_LKF_PROJECT_LIBS: return InsertProjectLibs();
        case IDM_LKF_SEGMENT: return InsertSegmentDialog(edit);
        case IDM_LKF_SYMBOL: return InsertSymbolDialog(edit);
        default: return std::nullopt;
    }
}

}  // namespace

bool LoadLkfPopupMenu() {
    return PopupMenu("LKFPOPUP") != nullptr;
}

void LkfPopupCommand(const EditRecord* edit, int id) {
    // Runs even without an editor, so a dialog can still appear; its lines are then dropped.
    const auto lines = LinesToInsert(edit, id);
    if (!edit) return;
    if (lines && !lines->empty()) {
        // Opened only when there is text to add, and closed at the end of this block, before the
        // focus moves.
        const UndoGroup undo{edit->control};
        edit->control.AddText(*lines);
    }
    SetFocus(edit->control.Handle());
}

}  // namespace vurl
