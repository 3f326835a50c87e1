// How an editor follows what happens in its control: typing, moving, clicking and hovering.
#pragma once

#include "editor/edit_record.h"

namespace vurl {

// An editor window posts this to itself when its control has refused a change.
constexpr UINT kChangeRefusedMessage = WM_USER + 1;

void OnControlNotification(EditRecord& edit, const SCNotification& notification);
void OnChangeRefused(HWND window);

}  // namespace vurl
