#include "app/main_window_proc.h"

#include "app/commands.h"
#include "app/function_keys.h"
#include "base/win/window.h"
#include "editor/edit_closing.h"
#include "editor/edit_commands.h"
#include "frame/key_bindings.h"
#include "frame/main_window.h"
#include "frame/options.h"
#include "frame/progress_dialog.h"
#include "frame/status_bar.h"
#include "frame/toolbar.h"
#include "project/lifecycle.h"
#include "project/project_menu.h"
#include "resources/commands.h"

namespace vurl {
namespace {

HWND lastFocus;

// The default would give the focus to the frame itself, where typing goes nowhere.
void OnActivate(HWND window, WPARAM state) {
    if (LOWORD(state) == WA_INACTIVE) {
        if (IsChild(window, GetFocus())) lastFocus = GetFocus();
    } else if (!HIWORD(state) && !IsChild(window, GetFocus())) {
        const HWND editHost = DockedWindow(Dock::EditHost);
        SetFocus(IsChild(window, lastFocus) && IsWindowVisible(lastFocus) ? lastFocus
                 : editHost                                               ? editHost
                                                                          : window);
    }
}

// A themed toolbar is transparent, and must not show the frame's dark background.
void EraseBackground(HWND window, HDC dc) {
    RECT area = ClientRect(window);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    area.bottom = WorkArea().top;
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
}

// Offers to save what is modified; false keeps the window.
bool MayClose() {
    return SaveEditCheck() && SaveProjectQuery();
}

void OnDestroy() {
    // A configuration that cannot be written does not hold up closing.
    if (IsOn(Option::SaveConfigOnExit)) static_cast<void>(SaveUserConfig());
    PostQuitMessage(0);
}

void OnInitMenu() {
    UpdateEditMenu();
    EnableProjectFileItems();
}

void OnMenuSelect(WPARAM item, HMENU menu) {
    if (menu == MainMenu() && LOWORD(item) == static_cast<WORD>(BarMenu::Project)) BuildRecentProjectsMenu();
    MenuSelectHelp(item, menu);
}

}  // namespace

LRESULT MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (DispatchCommand(wParam, lParam)) return 0;
            break;
        case WM_CLOSE:
            // Long work drops what is posted, but another program can send this in the middle of it.
            if (ProgressDialog::Current() || !MayClose()) return 0;
            break;
        case WM_DESTROY: OnDestroy(); return 0;
        case WM_SIZE:
            SetStatusParts();
            LayoutMainWindow();
            return 0;
        case WM_ERASEBKGND: EraseBackground(window, reinterpret_cast<HDC>(wParam)); return TRUE;
        case WM_ACTIVATE: OnActivate(window, wParam); return 0;
        case WM_ACTIVATEAPP:
            if (wParam && IsOn(Option::UpdateFileStatus))
                PostMessageA(window, WM_COMMAND, IDM_APPLICATION_ACTIVATED, 0);
            break;
        case WM_NOTIFY: ToolbarTipText(*reinterpret_cast<NMHDR*>(lParam)); break;
        case WM_INITMENU:
            if (reinterpret_cast<HMENU>(wParam) == MainMenu()) OnInitMenu();
            break;
        case WM_MENUSELECT: OnMenuSelect(wParam, reinterpret_cast<HMENU>(lParam)); break;
        case FunctionKeyMessage: DoFunctionKey(wParam); return 0;
        default: break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace vurl
