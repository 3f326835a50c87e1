// Registers the program's window classes and makes windows of them.
#pragma once

#include <windows.h>

namespace vurl {

// The instance is filled in.
[[nodiscard]] bool RegisterWindowClass(WNDCLASSA windowClass);

// Registers a system class again under a new name and procedure, with more window bytes if asked.
// Returns the system's procedure, or null.
[[nodiscard]] WNDPROC RegisterSuperclass(const char* systemClass, const char* name, WNDPROC procedure,
                                         int extraBytes = 0);

void UnregisterWindowClasses();

HBRUSH SystemColorBrush(int color);

struct ChildWindow {
    const char* className = nullptr;
    const char* text = "";
    DWORD style = WS_VISIBLE;  // WS_CHILD is added
    DWORD exStyle = 0;
    RECT rect{};
    int id = 0;
    void* parameter = nullptr;  // for WM_NCCREATE and WM_CREATE
};

HWND CreateChildWindow(HWND parent, const ChildWindow& child);

// A small button with a picture and a tooltip, as at the edge of a pane. Both go with the button.
HWND CreateBitmapButton(HWND parent, const RECT& rect, const char* bitmapName, const char* tip);

}  // namespace vurl
