/*
 * Registers window classes for the program's instance and remembers their names, so that one call
 * can unregister them at the end. It also makes child windows, among them picture buttons that a
 * subclass procedure cleans up after. A class has to be registered before a window is made of it,
 * and its windows must be gone before it is unregistered, or Windows refuses.
 */
#include "frame/window_classes.h"

#include <commctrl.h>

#include <memory>

#include "base/text.h"
#include "base/win/handles.h"
#include "base/win/window.h"
#include "frame/host.h"
#include "frame/images.h"

namespace vurl {
namespace {

StringList registeredClasses;

// Belongs to the button's subclass until WM_NCDESTROY. The bitmap frees itself, but the tooltip
// window has to be destroyed by hand.
struct ButtonParts {
    UniqueBitmap picture;
    HWND tooltip;
};

LRESULT CALLBACK BitmapButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                  DWORD_PTR data) noexcept {
    if (message == WM_NCDESTROY) {
        // Takes back the ownership that CreateBitmapButton released; the parts are deleted at the
        // end of this block.
        const std::unique_ptr<ButtonParts> parts{reinterpret_cast<ButtonParts*>(data)};
        if (IsWindow(parts->tooltip)) DestroyWindow(parts->tooltip);
        RemoveWindowSubclass(button, BitmapButtonProc, id);
    }
    return DefSubclassProc(button, message, wParam, lParam);
}

HWND CreateTooltip(HWND tool, const char* text) {
    const HWND tooltip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0,
                                         0, 0, 0, nullptr, nullptr, AppInstance(), nullptr);
    // The V1 size is accepted by old and new common controls alike. With TTF_SUBCLASS the tooltip
    // watches the button's mouse messages itself, so the parent need not relay them.
    const TTTOOLINFOA info{.cbSize = static_cast<UINT>(TTTOOLINFOA_V1_SIZE),
                           .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                           .hwnd = GetParent(tool),
                           .uId = reinterpret_cast<UINT_PTR>(tool),
                           .lpszText = const_cast<char*>(text)};
    SendPointer(tooltip, TTM_ADDTOOLA, 0, &info);
    return tooltip;
}

}  // namespace

bool RegisterWindowClass(WNDCLASSA windowClass) {
    windowClass.hInstance = AppInstance();
    if (!RegisterClassA(&windowClass)) return false;
    registeredClasses.emplace_back(windowClass.lpszClassName);
    return true;
}

WNDPROC RegisterSuperclass(const char* systemClass, const char* name, WNDPROC procedure, int extraBytes) {
    WNDCLASSA windowClass;
    if (!GetClassInfoA(nullptr, systemClass, &windowClass)) return nullptr;
    const WNDPROC systemProcedure = windowClass.lpfnWndProc;
    // Without this the copy would be registered for use by other modules of the process too.
    windowClass.style &= ~CS_GLOBALCLASS;
    windowClass.lpfnWndProc = procedure;
    // Added, not set, because the system procedure uses the bytes it already has. If it has 8 and
    // 4 are asked for, the new ones start at offset 8.
    windowClass.cbWndExtra += extraBytes;
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = name;
    return RegisterWindowClass(windowClass) ? systemProcedure : nullptr;
}

void UnregisterWindowClasses() {
    for (const std::string& name : registeredClasses) UnregisterClassA(name.c_str(), AppInstance());
    registeredClasses.clear();
}

HBRUSH SystemColorBrush(int color) {
    // Windows takes a colour index plus 1 as a class background, so that index 0 differs from a
    // null brush. No real brush is made, so there is none to delete.
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(color) + 1);
}

HWND CreateChildWindow(HWND parent, const ChildWindow& child) {
    return CreateWindowExA(child.exStyle, child.className, child.text, child.style | WS_CHILD,
                           child.rect.left, child.rect.top, Width(child.rect), Height(child.rect), parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(child.id)), AppInstance(),
                           child.parameter);
}

HWND CreateBitmapButton(HWND parent, const RECT& rect, const char* bitmapName, const char* tip) {
    const HWND button =
        CreateChildWindow(parent, {.className = "BUTTON", .style = WS_VISIBLE | BS_BITMAP, .rect = rect});
    if (!button) return nullptr;
    auto parts = std::make_unique<ButtonParts>(LoadMappedBitmap(bitmapName), CreateTooltip(button, tip));
    // The button only borrows the bitmap, which therefore has to live as long as the button does.
    SendPointer(button, BM_SETIMAGE, IMAGE_BITMAP, parts->picture.get());
    SetWindowSubclass(button, BitmapButtonProc, 0, reinterpret_cast<DWORD_PTR>(parts.release()));
    return button;
}

}  // namespace vurl
