// The File, Edit and Search menus, as far as they work on editors.

#include "app/commands.h"
#include "editor/edit_closing.h"
#include "editor/edit_commands.h"
#include "editor/edit_files.h"
#include "editor/edit_tabs.h"
#include "editor/printing.h"
#include "frame/message_boxes.h"
#include "resources/commands.h"

namespace vurl {

// The complaint has been shown by the time null is returned, so callers just skip their work and
// add no message of their own.
EditRecord* ActiveEditOr(std::string_view complaint) {
    EditRecord* edit = GetActiveEdit();
    if (!edit) VurlError(complaint);
    return edit;
}

bool EditorCommand(int id) {
    switch (id) {
        case IDM_NEW: FileNewCommand(); break;
        case IDM_OPEN: FileOpenCommand(EditMode::Editable); break;
        case IDM_OPEN_READ_ONLY: FileOpenCommand(EditMode::ReadOnly); break;
        case IDM_SAVE:
        case IDM_SAVE_AS:
            if (EditRecord* edit = ActiveEditOr("No File to Save")) {
                // Both saves report whether they succeeded. Nothing here depends on it, so the
                // result is dropped on purpose.
                static_cast<void>(id == IDM_SAVE ? SaveEdit(*edit) : SaveEditAs(*edit));
            }
            break;
        case IDM_SAVE_ALL: SaveAllEdits(); break;
        case IDM_PRINT:
            if (const EditRecord* edit = ActiveEditOr("No File to Print")) PrintEditFile(*edit);
            break;
        case IDM_CLOSE: CloseCurrentEdit(); break;
        case IDM_CLOSE_ALL: CloseAllEdits(); break;
        case IDM_CLOSE_OTHERS: CloseOtherEdits(GetActiveEdit()); break;
        default:
            // The id is checked before the editor is looked up. The other way round, another
            // area's command would bring up "No Selected File" when no editor is open.
            if (!IsEditCommand(id) && id != IDM_EDIT_RESERVED) return false;
            if (EditRecord* edit = ActiveEditOr("No Selected File")) EditCommand(*edit, id);
    }
    // True means that the id belongs here, even if there was no editor to work on.
    return true;
}

}  // namespace vurl
