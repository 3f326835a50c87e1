// The Edit and Search menus, for one editor.
#pragma once

#include <string_view>

#include "base/callback.h"
#include "editor/edit_record.h"

namespace vurl {

// Whether the project analysis has a definition of the name, and the way there.
inline Callback<bool(std::string_view name)> onIsKnownSymbol;
inline Callback<void(std::string_view name)> onGotoSymbolDefinition;

// Whether EditCommand runs this command.
bool IsEditCommand(int id);
void EditCommand(EditRecord& edit, int id);

// Whether an editing command has anything to act on. The editor may be null.
bool IsEditCommandEnabled(const EditRecord* edit, int id);
// Enables and grays the items of the main menu for the active editor.
void UpdateEditMenu();
// At a point of the screen, or for (-1, -1) at the caret. Its commands go to the frame.
void ShowEditContextMenu(const EditRecord& edit, POINT point);

// Warns the user when the editor is read only.
[[nodiscard]] bool MayChange(const EditRecord& edit);

// The keys for cut, copy, paste, undo, redo and select all are accelerators, so they reach the frame
// wherever the focus is. True when an edit control or a text pane outside the editors has the focus
// and has now been given the command; otherwise the command is the active editor's.
bool EditKeyOutsideEditors(int id);

}  // namespace vurl
