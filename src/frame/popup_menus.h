#pragma once

#include <windows.h>

namespace vurl {

void LoadPopupMenus();

// The popup of a menu resource, loaded once and shared by all who show it. Null when there is none.
HMENU PopupMenu(const char* resource);

}  // namespace vurl
