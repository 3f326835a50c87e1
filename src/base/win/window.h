#pragma once

#include <windows.h>

#include <string>

namespace vurl {

constexpr int Width(const RECT& rect) {
    return rect.right - rect.left;
}
constexpr int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}
constexpr RECT RectAt(int x, int y, int width, int height) {
    return {x, y, x + width, y + height};
}

// Empty for a null window.
RECT ClientRect(HWND window);
RECT WindowRect(HWND window);
// Moves and repaints.
void PlaceWindow(HWND window, const RECT& rect);
void Repaint(HWND window);
// The window's own state, whatever that of its parents.
bool IsShown(HWND window);

std::string WindowText(HWND window);
std::string WindowClassName(HWND window);

// The point that a mouse message carries.
POINT MousePoint(LPARAM lParam);

// As it was when the message in hand was posted.
bool IsKeyDown(int key);

// Sends a message whose lParam is a pointer or a handle.
inline LRESULT SendPointer(HWND window, UINT message, WPARAM wParam, const void* pointer) {
    return SendMessageA(window, message, wParam, reinterpret_cast<LPARAM>(pointer));
}

// Does nothing for a null font.
void SetFont(HWND window, HFONT font);

// The area inside a tab control's tabs.
RECT TabDisplayRect(HWND tabControl);

}  // namespace vurl
