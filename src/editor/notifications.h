// How an editor follows what happens in its control: typing, moving, clicking and hovering.
#pragma once

#include "editor/edit_record.h"

namespace vurl {

void OnControlNotification(EditRecord& edit, const SCNotification& notification);

}  // namespace vurl
