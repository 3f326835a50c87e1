// The user's own commands on F1 to F12.
#pragma once

#include <windows.h>

#include "base/profile.h"

namespace vurl {

// Also shows them in the menus.
void LoadKeyBindings();
void SaveKeyBindings(Profile& config);

// A function key has been released.
void DoFunctionKey(WPARAM virtualKey);
void KeyBindingDialog();

}  // namespace vurl
