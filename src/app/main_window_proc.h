/*
 * Declares the main window's procedure, which start-up wraps in Guarded when registering the
 * class.
 */
#pragma once

#include <windows.h>

namespace vurl {

LRESULT MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vurl
