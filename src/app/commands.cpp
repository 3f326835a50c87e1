/*
 * Routes the main window's commands to the handlers of the program's areas. DispatchCommand first
 * sorts out where the message came from, translates an accelerator's id to its menu command, and
 * then offers the id to one handler after another until one accepts it. Handlers therefore see
 * menu ids, except for accelerators that have no entry in the table.
 */
#include "app/commands.h"

#include <algorithm>
#include <utility>

#include "editor/edit_commands.h"
#include "frame/main_window.h"
#include "resources/commands.h"

namespace vurl {
namespace {

// WM_COMMAND carries this in the high word of wParam for an accelerator, and 0 for a menu item.
constexpr WORD kFromAccelerator = 1;

// What each accelerator stands for. The one for folding has no menu item, and keeps its own id.
constexpr std::pair<int, int> kAcceleratorCommands[] = {
    {IDA_NEW, IDM_NEW},
    {IDA_OPEN, IDM_OPEN},
    {IDA_OPEN_READ_ONLY, IDM_OPEN_READ_ONLY},
    {IDA_SAVE, IDM_SAVE},
    {IDA_PRINT, IDM_PRINT},
    {IDA_CUT, IDM_CUT},
    {IDA_COPY, IDM_COPY},
    {IDA_PASTE, IDM_PASTE},
    {IDA_REPLACE, IDM_REPLACE},
    {IDA_UNDO, IDM_UNDO},
    {IDA_MAKE, IDM_MAKE},
    {IDA_COMPILE_FILE, IDM_COMPILE_FILE},
    {IDA_BUILD, IDM_BUILD},
    {IDA_REBUILD_ALL, IDM_REBUILD_ALL},
    {IDA_PROJECT_VIEW, IDM_PROJECT_VIEW},
    {IDA_SEARCH, IDM_SEARCH},
    {IDA_SEARCH_NEXT, IDM_SEARCH_NEXT},
    {IDA_SEARCH_PREVIOUS, IDM_SEARCH_PREVIOUS},
    {IDA_REDO, IDM_REDO},
    {IDA_SELECT_ALL, IDM_SELECT_ALL},
    {IDA_TOGGLE_BOOKMARK, IDM_TOGGLE_BOOKMARK},
    {IDA_NEXT_BOOKMARK, IDM_NEXT_BOOKMARK},
    {IDA_SELECT_TO_BOOKMARK, IDM_SELECT_TO_BOOKMARK},
    {IDA_NEXT_DIRECTIVE, IDM_NEXT_DIRECTIVE},
    {IDA_SELECT_TO_NEXT_DIRECTIVE, IDM_SELECT_TO_NEXT_DIRECTIVE},
    {IDA_SELECT_TO_PREVIOUS_DIRECTIVE, IDM_SELECT_TO_PREVIOUS_DIRECTIVE},
    {IDA_PREVIOUS_DIRECTIVE, IDM_PREVIOUS_DIRECTIVE},
    {IDA_FIND_SELECTION, IDM_FIND_SELECTION},
    {IDA_FIND_SELECTION_BACKWARD, IDM_FIND_SELECTION_BACKWARD},
};

// Asked in this order; the first to return true ends the search, so an id claimed twice goes to
// the earlier one.
constexpr CommandHandler kHandlers[] = {
    ProjectBrowserCommand, BuildCommand,   EditorCommand,  FrameCommand,  LinkFileCommand,
    PluginCommand,         ProjectCommand, RunToolCommand, SearchCommand, SetupToolCommand,
};

bool DestroyOwnDialog(HWND dialog) {
    // The handle comes out of a message, so it is destroyed only when the main window owns it.
    return GetWindow(dialog, GW_OWNER) == MainWindow() && DestroyWindow(dialog);
}

int CommandOfAccelerator(int id) {
    const auto entry = std::ranges::find(kAcceleratorCommands, id, &std::pair<int, int>::first);
    // An id that is not in the table passes through unchanged.
    return entry == std::end(kAcceleratorCommands) ? id : entry->second;
}

}  // namespace

bool DispatchCommand(WPARAM wParam, LPARAM lParam) {
    const bool accelerator = HIWORD(wParam) == kFromAccelerator;
    if (!accelerator && HIWORD(wParam) != 0) return false;  // a control's notification
    const int id = accelerator ? CommandOfAccelerator(LOWORD(wParam)) : LOWORD(wParam);
    // Has to come before the handlers: a key dealt with here must not also run as a command. It is
    // given the translated id.
    if (accelerator && EditKeyOutsideEditors(id)) return true;
    if (id == DestroyDialogCommand) return DestroyOwnDialog(reinterpret_cast<HWND>(lParam));
    return std::ranges::any_of(kHandlers, [id](CommandHandler handler) { return handler(id); });
}

}  // namespace vurl
