#pragma once

#include <windows.h>

namespace vurl {

// Returns the exit code of WM_QUIT.
int RunMessageLoop();
// One turn of it.
void HandleMessage(MSG& message);

}  // namespace vurl
