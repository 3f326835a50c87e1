#include "frame/main_window.h"

#include <array>
#include <string>
#include <utility>

#include "base/scope_exit.h"
#include "base/text.h"
#include "base/win/handles.h"
#include "base/win/window.h"
#include "frame/host.h"
#include "frame/images.h"
#include "frame/window_classes.h"

namespace vurl {
namespace {

HWND mainWindow;
std::array<HWND, static_cast<size_t>(Dock::OutputPane) + 1> dockedWindows;
bool layingOut;

void SetMenuBarEnabled(bool enabled) {
    for (int position = 0, count = GetMenuItemCount(MainMenu()); position < count; ++position) {
        EnableMenuItem(MainMenu(), position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
    }
    DrawMenuBar(mainWindow);
}

int DockedHeight(Dock dock) {
    return Height(WindowRect(DockedWindow(dock)));
}

int StatusBarHeight() {
    return DockedWindow(Dock::StatusBar) ? DockedHeight(Dock::StatusBar) + 1 : 0;
}

}  // namespace

bool RegisterMainClass(WNDPROC procedure) {
    return RegisterWindowClass({.style = CS_DBLCLKS,
                                .lpfnWndProc = procedure,
                                .hIcon = AppIcon(Icon::Main),
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)),
                                .lpszMenuName = "VURLMENU",
                                .lpszClassName = kMainWindowClass});
}

bool CreateMainWindow() {
    mainWindow = CreateWindowExA(0, kMainWindowClass, AppTitle().c_str(),
                                 WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, AppInstance(), nullptr);
    return mainWindow != nullptr;
}

HWND MainWindow() {
    return mainWindow;
}

void SetMainTitle(std::string_view text) {
    SetWindowTextA(mainWindow, CatStrings(AppTitle(), text.empty() ? "" : "   ", text).c_str());
}

void SendCommand(int id) {
    SendMessageA(mainWindow, WM_COMMAND, id, 0);
}

HMENU MainMenu() {
    return GetMenu(mainWindow);
}

HMENU MainMenu(BarMenu menu) {
    return GetSubMenu(MainMenu(), static_cast<int>(menu));
}

void AppendBarMenu(HINSTANCE module, const char* resource, const char* title) {
    const UniqueMenu holder{LoadMenuA(module, resource)};
    const HMENU popup = GetSubMenu(holder.get(), 0);
    if (!popup) return;
    RemoveMenu(holder.get(), 0, MF_BYPOSITION);
    AppendMenuA(MainMenu(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup), title);
    DrawMenuBar(mainWindow);
}

void DisableMenuBar() {
    SetMenuBarEnabled(false);
}

void EnableMenuBar() {
    SetMenuBarEnabled(true);
}

void EnableCommand(HMENU menu, int id, bool enabled) {
    EnableMenuItem(menu, id, enabled ? MF_ENABLED : MF_GRAYED);
}

void CheckCommand(HMENU menu, int id, bool checked) {
    CheckMenuItem(menu, id, checked ? MF_CHECKED : MF_UNCHECKED);
}

void SetCommandText(HMENU menu, int id, std::string_view text) {
    std::string label{text};
    const MENUITEMINFOA item{.cbSize = sizeof item, .fMask = MIIM_STRING, .dwTypeData = label.data()};
    SetMenuItemInfoA(menu, id, FALSE, &item);
}

void SetDockedWindow(Dock dock, HWND window) {
    dockedWindows[static_cast<size_t>(dock)] = window;
    LayoutMainWindow();
}

HWND DockedWindow(Dock dock) {
    return dockedWindows[static_cast<size_t>(dock)];
}

RECT WorkArea() {
    RECT area = ClientRect(mainWindow);
    area.top += DockedHeight(Dock::Toolbar);
    area.bottom -= StatusBarHeight();
    return area;
}

RECT EditArea() {
    RECT area = WorkArea();
    if (const HWND pane = DockedWindow(Dock::ProjectPane); IsShown(pane))
        area.left += Width(WindowRect(pane));
    return area;
}

void LayoutMainWindow() {
    // Moving a pane sends it WM_SIZE, on which it asks for the layout.
    if (IsIconic(mainWindow) || std::exchange(layingOut, true)) return;
    const ScopeExit done{[] { layingOut = false; }};

    // Both bars size themselves.
    for (const Dock bar : {Dock::StatusBar, Dock::Toolbar}) {
        if (const HWND window = DockedWindow(bar)) SendMessageA(window, WM_SIZE, 0, 0);
    }

    const RECT work = WorkArea();
    const RECT edit = EditArea();
    if (const HWND pane = DockedWindow(Dock::ProjectPane); IsShown(pane)) {
        PlaceWindow(pane, {work.left, work.top, edit.left, work.bottom});
    }
    const int split = edit.bottom - DockedHeight(Dock::OutputPane);
    PlaceWindow(DockedWindow(Dock::EditHost), {edit.left, edit.top, edit.right, split});
    PlaceWindow(DockedWindow(Dock::OutputPane), {edit.left, split, edit.right, edit.bottom});
}

}  // namespace vurl
