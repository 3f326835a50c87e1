/*
 * Builds and runs the tabbed pane: a host window docked in the frame, a tab control inside it, and
 * one window per tab as a child of that control. The table of panes links each tab's title, its
 * maker and its window. CreateTabbedUser makes the host when it is missing and then selects a tab;
 * ShowOneTab shows that pane and hides the others. When the host is destroyed the handles are
 * cleared but the makers stay, so the pane can be built again. Both window classes must be
 * registered before the first use.
 */
#include "frame/output_pane.h"

#include <commctrl.h>

#include <algorithm>
#include <span>
#include <utility>

#include "base/win/drawing.h"
#include "base/win/guard.h"
#include "base/win/window.h"
#include "frame/images.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/status_bar.h"
#include "frame/window_classes.h"
#include "resources/frame.h"

namespace vurl {
namespace {

constexpr char kHostClass[] = "TABBEDHOST";
constexpr int kLeastHeight = 100;
constexpr int kLeastEditorHeight = 25;
// The strip at the left of the host, kept free of the tab control for the close button and the
// grip.
constexpr int kGripWidth = 17;

HWND CreateAnalyzerPane(HWND parent, const RECT& rect) {
    const HWND edit =
        CreateChildWindow(parent, {.className = "EDIT",
                                   .style = WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL,
                                   .exStyle = WS_EX_CLIENTEDGE,
                                   .rect = rect,
                                   .id = IDC_ANALYZER_PANE});
    // The log gains a line for every file that fails, and would stop at the control's default limit.
    SendMessageA(edit, EM_SETLIMITTEXT, 0, 0);
    SetFont(edit, StatusBarFont());
    return edit;
}

// One tab. A pane without a maker still gets its tab, but no window, so its area stays empty.
struct Pane {
    const char* title;
    PaneMaker maker;
    HWND window = nullptr;
};

// In the order of OutputTab.
Pane panes[] = {{"Errors"},
                {"Analyzer", CreateAnalyzerPane},
                {"Search In Project"},
                {"File Grep"},
                {"File Find"},
                {"User Command"},
                {"Misra Check"}};

HWND tabControl;
// The system's own tab procedure, to which TabbedWndProc hands its messages.
WNDPROC systemTabProc;

// The tabs count from 1 and the table from 0: Errors (1) is row 0, Misra Check (7) is row 6. A tab
// of 0 wraps to the largest size_t, which ShowOneTab rejects by its range test; other callers must
// pass a real tab.
size_t IndexOf(OutputTab tab) {
    return static_cast<size_t>(tab) - 1;
}

HWND TabbedHost() {
    return DockedWindow(Dock::OutputPane);
}

RECT TabControlRect(HWND host) {
    RECT rect = ClientRect(host);
    rect.left = kGripWidth;
    return rect;
}

// The tab control is placed first, because the panes take their rectangle from its new size.
void LayoutPanes(HWND host) {
    PlaceWindow(tabControl, TabControlRect(host));
    for (const Pane& pane : panes) PlaceWindow(pane.window, TabDisplayRect(tabControl));
}

void CreatePanes(HWND host) {
    tabControl =
        CreateChildWindow(host, {.className = kTabbedClass,
                                 .style = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TCS_BOTTOM,
                                 .rect = TabControlRect(host)});
    SetFont(tabControl, StatusBarFont());
    const bool hasChecker = panes[IndexOf(OutputTab::MisraCheck)].maker != nullptr;
    // Without a checker the last row is left out, giving 6 tabs in place of 7. This works only
    // while Misra Check stays last in the table.
    const auto shown = std::span{panes}.first(std::size(panes) - (hasChecker ? 0 : 1));
    for (const Pane& pane : shown) {
        const TCITEMA item{.mask = TCIF_TEXT, .pszText = const_cast<char*>(pane.title)};
        // The span covers the table itself, so the difference of the pointers is the row number.
        // Tab positions and rows must agree, as ShowOneTab uses one number for both.
        SendPointer(tabControl, TCM_INSERTITEMA, &pane - panes, &item);
    }
    // The panes come after all the tabs, since their rectangle is what the row of tabs leaves
    // free.
    for (Pane& pane : shown) {
        if (pane.maker) pane.window = pane.maker(tabControl, TabDisplayRect(tabControl));
    }
    LayoutPanes(host);
}

void CreateHost() {
    RECT rect = EditArea();
    // An eighth of the edit area, but not below the least height: an area 1000 high gives 125, one
    // 640 high gives 80, raised to 100.
    rect.top = rect.bottom - std::max(Height(rect) / 8, kLeastHeight);
    const HWND host = CreateChildWindow(
        MainWindow(), {.className = kHostClass,
                       .text = "User",
                       .style = WS_VISIBLE | WS_THICKFRAME | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                       .rect = rect});
    if (!host) return;
    // Docking comes before the panes are made: it lays the frame out, so the host has its place
    // when they are fitted into it. From here on TabbedHost finds it.
    SetDockedWindow(Dock::OutputPane, host);
    CreateBitmapButton(host, RectAt(2, 2, 12, 12), "CLOSEMAP", "Close User Pane");
    CreatePanes(host);
}

// Equal least and greatest widths pin the width, so a drag changes only the height. The greatest
// height leaves a strip for the editors: 600 gives 575. In an area 110 high, 85 is raised to 100,
// so the maximum does not fall below the minimum.
void LimitSize(MINMAXINFO& limits) {
    const RECT area = EditArea();
    limits.ptMinTrackSize = {Width(area), kLeastHeight};
    limits.ptMaxTrackSize = {Width(area), std::max(Height(area) - kLeastEditorHeight, kLeastHeight)};
}

// Windows destroys the child windows along with the host, so only the handles are cleared here.
// Undocking lays the frame out again, which gives the space back to the editors.
void ForgetPanes() {
    tabControl = nullptr;
    for (Pane& pane : panes) pane.window = nullptr;
    SetDockedWindow(Dock::OutputPane, nullptr);
}

LRESULT TabbedHostWndProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETMINMAXINFO: LimitSize(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
        case WM_NCHITTEST: {
            // Only the top edge can be dragged.
            const LRESULT part = DefWindowProcA(host, message, wParam, lParam);
            // The other edges and the corners are reported as a border that cannot be sized.
            return part == HTCLIENT || part == HTTOP ? part : HTBORDER;
        }
        case WM_SIZE:
            // The frame comes first, so that the editors take up the change in height; then the
            // panes are fitted to the host.
            LayoutMainWindow();
            LayoutPanes(host);
            return 0;
        case WM_PAINT: DrawGrip(PaintDc{host}, {4, 20, 5, ClientRect(host).bottom - 5}, {6, 0}); return 0;
        case WM_CHAR: VurlBeep(); return 0;
        case WM_COMMAND:
            // The click destroys the host while this message is still being handled; WM_DESTROY
            // has run by the time the call returns, so no pane may be used after it.
            if (HIWORD(wParam) == BN_CLICKED) DestroyTabbedHost();
            return 0;
        case WM_NOTIFY:
            if (reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) {
                // The control has already moved its selection here, and only the panes have to
                // follow. Position 0 is Errors (1); with no selection, -1 becomes 0 and is
                // ignored.
                ShowOneTab(static_cast<OutputTab>(TabCtrl_GetCurSel(tabControl) + 1));
            }
            return 0;
        // A parent gets this before its children are destroyed, and gets it however the host is
        // closed.
        case WM_DESTROY: ForgetPanes(); return 0;
        default: return DefWindowProcA(host, message, wParam, lParam);
    }
}

// The panes are children of the tab control, so their notifications arrive here and not at the
// host. Those of the User Command pane go to the callback first, and then to the system's
// procedure like the rest.
LRESULT TabbedWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        auto& notification = *reinterpret_cast<NMHDR*>(lParam);
        if (notification.hwndFrom == OutputPaneWindow(OutputTab::UserCommand)) onUserPaneNotify(notification);
    }
    return CallWindowProcA(systemTabProc, window, message, wParam, lParam);
}

}  // namespace

bool RegisterTabbedClass() {
    // Must be done before the first control of this class is made, since TabbedWndProc calls
    // through the stored procedure.
    systemTabProc = RegisterSuperclass(WC_TABCONTROLA, kTabbedClass, Guarded<TabbedWndProc>);
    return systemTabProc != nullptr;
}

bool RegisterTabbedHostClass() {
    // CS_VREDRAW repaints the whole host when its height changes, as the grip is drawn down to the
    // bottom edge.
    return RegisterWindowClass({.style = CS_DBLCLKS | CS_VREDRAW,
                                .lpfnWndProc = Guarded<TabbedHostWndProc>,
                                .hIcon = AppIcon(Icon::Main),
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = SystemColorBrush(COLOR_BTNFACE),
                                .lpszClassName = kHostClass});
}

// Takes effect when the host is next created; panes that already exist are not made again.
void SetPaneMaker(OutputTab tab, PaneMaker maker) {
    panes[IndexOf(tab)].maker = std::move(maker);
}

void CreateTabbedUser(OutputTab tab) {
    if (!TabbedHost()) CreateHost();
    ShowOneTab(tab);
    // Paints what is already invalid at once, without waiting for the message loop. The host is
    // asked for again because its creation can fail.
    if (TabbedHost()) RedrawWindow(TabbedHost(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void ShowOneTab(OutputTab tab) {
    const size_t chosen = IndexOf(tab);
    if (!tabControl || chosen >= std::size(panes)) return;
    // Selecting by message sends no TCN_SELCHANGE, so this does not call itself through the host,
    // and the panes are switched here.
    TabCtrl_SetCurSel(tabControl, chosen);
    for (const Pane& pane : panes) {
        // SW_SHOWNA shows the pane without activating it, so the user's focus is not taken away.
        if (pane.window) ShowWindow(pane.window, &pane == &panes[chosen] ? SW_SHOWNA : SW_HIDE);
    }
}

// The cleanup is left to WM_DESTROY, so this may be called again or with no pane open.
void DestroyTabbedHost() {
    if (TabbedHost()) DestroyWindow(TabbedHost());
}

HWND OutputTabControl() {
    return tabControl;
}

HWND OutputPaneWindow(OutputTab tab) {
    return panes[IndexOf(tab)].window;
}

}  // namespace vurl
