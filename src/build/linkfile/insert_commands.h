// The insert commands of a link file editor's context menu.
#pragma once

#include "editor/edit_record.h"

namespace vurl {

[[nodiscard]] bool LoadLkfPopupMenu();

// Inserts whole lines at the caret, as one step to undo. Without an editor nothing is inserted.
// False for an id that is no insert command.
bool LkfPopupCommand(const EditRecord* edit, int id);

}  // namespace vurl
