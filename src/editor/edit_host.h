// The part of the frame that holds the editors' tabs, their menu and the two close buttons.
#pragma once

#include "base/callback.h"
#include "editor/edit_record.h"

namespace vurl {

// The tab menu's Properties.
inline Callback<void(const EditRecord&)> onShowEditProperties;

[[nodiscard]] bool RegisterEditHostClass();
void CreateEditHost();

}  // namespace vurl
