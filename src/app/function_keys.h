#pragma once

#include <windows.h>

namespace vurl {

// Tells the main window that a function key was released; wParam is its virtual key.
enum : UINT { FunctionKeyMessage = WM_USER + 1 };

// For this thread, until the process ends.
void InstallFunctionKeyHook();

}  // namespace vurl
