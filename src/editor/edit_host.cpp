#include "editor/edit_host.h"

#include <commctrl.h>

#include "base/paths.h"
#include "base/win/drawing.h"
#include "base/win/files.h"
#include "base/win/guard.h"
#include "base/win/process.h"
#include "base/win/window.h"
#include "editor/edit_closing.h"
#include "editor/edit_files.h"
#include "editor/edit_tabs.h"
#include "editor/tab_strip.h"
#include "frame/images.h"
#include "frame/main_window.h"
#include "frame/popup_menus.h"
#include "frame/window_classes.h"
#include "resources/editor.h"

namespace vurl {
namespace {

constexpr char kEditHostClass[] = "MDEDITHOST";
constexpr int kEdgeWidth = 17;  // for the buttons and the grip

HWND closeButton;
HWND closeAllButton;
int menuTab = -1;     // the one that the tab menu was opened on
std::string tipText;  // the tooltip reads it after the notification

void FocusActiveEdit() {
    if (const EditRecord* edit = GetActiveEdit()) SetActiveEdit(*edit);
}

void OnSize(HWND host) {
    const RECT client = ClientRect(host);
    PlaceWindow(EditTabControl(), {kEdgeWidth, 0, client.right, client.bottom - 2});
    PlaceActiveEdit();
    const RECT edge{0, 0, kEdgeWidth, client.bottom};
    InvalidateRect(host, &edge, TRUE);
}

void ShowTabMenu(HWND host) {
    POINT point = LastRightClick();
    menuTab = TabAt(point);
    const EditRecord* edit = EditOfTab(menuTab);
    if (!edit) return;
    const HMENU menu = PopupMenu("TABPOPUP");
    ClientToScreen(EditTabControl(), &point);
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, point.x, point.y, 0, host, nullptr);
}

void GiveTabTip(NMTTDISPINFOA& request) {
    const EditRecord* edit = EditOfTab(static_cast<int>(request.hdr.idFrom));
    if (!edit) return;
    tipText = edit->fullPath.empty() ? FullPath(edit->path) : edit->fullPath;
    request.lpszText = tipText.data();
}

void OnNotify(HWND host, NMHDR& notification) {
    switch (notification.code) {
        case NM_RCLICK: ShowTabMenu(host); break;
        case TTN_NEEDTEXTA: GiveTabTip(reinterpret_cast<NMTTDISPINFOA&>(notification)); break;
        case NM_CLICK:
        case TCN_SELCHANGE: FocusActiveEdit(); break;
        default: break;
    }
}

void TabMenuCommand(int id) {
    EditRecord* edit = EditOfTab(menuTab);
    if (!edit) return;
    switch (id) {
        case IDM_TAB_CLOSE: CloseEditTab(menuTab); break;
        case IDM_TAB_CLOSE_OTHERS: CloseOtherEdits(edit); break;
        case IDM_TAB_CLOSE_ALL: CloseAllEdits(); break;
        case IDM_TAB_PROPERTIES: onShowEditProperties(*edit); break;
        // A new text's folder is the current directory.
        case IDM_TAB_OPEN_FOLDER:
            ExploreFolder(DirectoryPart(edit->fullPath.empty() ? FullPath(edit->path) : edit->fullPath));
            break;
        case IDM_TAB_SAVE: static_cast<void>(SaveEdit(*edit)); break;
        default: break;
    }
}

void OnButton(HWND host, HWND button) {
    if (button == closeButton) CloseCurrentEdit();
    if (button == closeAllButton) CloseAllEdits();
    SetFocus(host);  // the space bar must not press the button again
}

LRESULT EditHostWndProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DRAWITEM: DrawEditTab(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_SIZE: OnSize(host); return 0;
        case WM_SETFOCUS: FocusActiveEdit(); return 0;
        case WM_PAINT: DrawGrip(PaintDc{host}, {4, 50, 5, ClientRect(host).bottom - 5}, {6, 0}); return 0;
        case WM_NOTIFY: OnNotify(host, *reinterpret_cast<NMHDR*>(lParam)); return 0;
        case WM_COMMAND:
            if (!lParam) TabMenuCommand(LOWORD(wParam));
            if (lParam && HIWORD(wParam) == BN_CLICKED) OnButton(host, reinterpret_cast<HWND>(lParam));
            return 0;
        default: return DefWindowProcA(host, message, wParam, lParam);
    }
}

}  // namespace

bool RegisterEditHostClass() {
    return RegisterWindowClass({.style = CS_DBLCLKS,
                                .lpfnWndProc = Guarded<EditHostWndProc>,
                                .hIcon = AppIcon(Icon::Main),
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = SystemColorBrush(COLOR_BTNFACE),
                                .lpszClassName = kEditHostClass});
}

void CreateEditHost() {
    const HWND host =
        CreateChildWindow(MainWindow(), {.className = kEditHostClass,
                                         .text = "User",
                                         .style = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN});
    SetEditTabControl(CreateTabStrip(host));
    closeButton = CreateBitmapButton(host, RectAt(2, 2, 12, 12), "CLOSEMAP", "Close Current Active Edit");
    closeAllButton = CreateBitmapButton(host, RectAt(2, 20, 12, 24), "DCLOSEMAP", "Close All Edit(s)");
    SetDockedWindow(Dock::EditHost, host);
}

}  // namespace vurl
