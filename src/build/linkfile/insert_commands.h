// The insert commands of a link file editor's context menu.
#pragma once

#include "editor/edit_record.h"

namespace vurl {

[[nodiscard]] bool LoadLkfPopupMenu();

// Inserts whole lines at the caret, as one step to undo, and gives the editor the focus. Without an
// editor nothing is inserted; another id only moves the focus.
void LkfPopupCommand(const EditRecord* edit, int id);

}  // namespace vurl
