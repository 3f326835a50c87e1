/*
 * Small helpers over the window functions, several of which accept a null window and then do
 * nothing or give an empty result.
 */
#include "base/win/window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

namespace vurl {

RECT ClientRect(HWND window) {
    RECT rect{};
    if (window) GetClientRect(window, &rect);
    return rect;
}

RECT WindowRect(HWND window) {
    RECT rect{};
    if (window) GetWindowRect(window, &rect);
    return rect;
}

void PlaceWindow(HWND window, const RECT& rect) {
    // A rectangle squeezed inside out, such as left 30 and right 10, gets width 0 instead of -20.
    if (window)
        MoveWindow(window, rect.left, rect.top, std::max(Width(rect), 0), std::max(Height(rect), 0), TRUE);
}

void Repaint(HWND window) {
    if (window) InvalidateRect(window, nullptr, TRUE);
}

bool IsShown(HWND window) {
    return window && (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE);
}

std::string WindowText(HWND window) {
    std::string text(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0), '\0');
    // The extra 1 is for the terminating NUL, which falls on the string's own. The length asked
    // for first may be too large, so the count really copied sets the final size.
    text.resize(SendPointer(window, WM_GETTEXT, text.size() + 1, text.data()));
    return text;
}

std::string WindowClassName(HWND window) {
    char name[256];  // no class name is longer
    return {name, static_cast<size_t>(GetClassNameA(window, name, sizeof name))};
}

POINT MousePoint(LPARAM lParam) {
    // These macros keep the sign, as coordinates can be negative on a second monitor.
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

bool IsKeyDown(int key) {
    return GetKeyState(key) < 0;
}

void SetFont(HWND window, HFONT font) {
    if (font) SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

RECT TabDisplayRect(HWND tabControl) {
    RECT rect = ClientRect(tabControl);
    SendPointer(tabControl, TCM_ADJUSTRECT, FALSE, &rect);
    return rect;
}

}  // namespace vurl
