#include "editor/tab_strip.h"

#include <commctrl.h>

#include <utility>

#include "base/win/controls.h"
#include "base/win/drawing.h"
#include "base/win/guard.h"
#include "base/win/window.h"
#include "editor/edit_closing.h"
#include "editor/edit_tabs.h"
#include "frame/images.h"
#include "frame/message_boxes.h"
#include "frame/status_bar.h"
#include "frame/window_classes.h"

namespace vurl {
namespace {

constexpr char kEditTabClass[] = "MDITABBED";
constexpr int kNoTab = -1;
constexpr int kIconSize = 18;
constexpr int kTextPadding = 10;
constexpr COLORREF kOtherTabColor = RGB(0xD8, 0xD8, 0xD8);

WNDPROC systemTabProc;
HIMAGELIST tabImages;  // the control uses it until the process ends
UniqueBitmap currentGlyph;
UniqueBitmap otherGlyph;
UniqueBitmap hoveredGlyph;
int hoveredTab = kNoTab;
int pressedTab = kNoTab;
POINT lastRightClick;

bool IsCurrentTab(int tab) {
    return tab == TabCtrl_GetCurSel(EditTabControl());
}

RECT TabRect(int tab) {
    RECT rect{};
    TabCtrl_GetItemRect(EditTabControl(), tab, &rect);
    return rect;
}

// The current tab is drawn a little larger than the others.
bool CloseGlyphHit(int tab, POINT point) {
    const RECT rect = TabRect(tab);
    const RECT glyph = IsCurrentTab(tab)
                           ? RECT{rect.right - 13, rect.top + 2, rect.right - 3, rect.bottom - 6}
                           : RECT{rect.right - 16, rect.top + 4, rect.right - 6, rect.bottom - 4};
    return point.x >= glyph.left && point.x <= glyph.right && point.y >= glyph.top && point.y <= glyph.bottom;
}

int GlyphAt(POINT point) {
    const int tab = TabAt(point);
    return tab != kNoTab && CloseGlyphHit(tab, point) ? tab : kNoTab;
}

void SetHoveredTab(int tab) {
    if (tab == hoveredTab) return;
    for (const int changed : {std::exchange(hoveredTab, tab), tab}) {
        const RECT rect = TabRect(changed);
        InvalidateRect(EditTabControl(), &rect, FALSE);
    }
    TRACKMOUSEEVENT leaving{.cbSize = sizeof leaving, .dwFlags = TME_LEAVE, .hwndTrack = EditTabControl()};
    if (tab != kNoTab) TrackMouseEvent(&leaving);
}

// Windows gives the tooltip a tool for each tab, with the tab's index as its id. Wine makes none,
// and does not tell the tooltip of the mouse's moves.
void UpdateTipTools(HWND tabs) {
    const Control tooltip{TabCtrl_GetToolTips(tabs)};
    const int tools = static_cast<int>(tooltip.Send(TTM_GETTOOLCOUNT));
    for (int tab = 0; tab < TabCtrl_GetItemCount(tabs); ++tab) {
        const TTTOOLINFOA tool{.cbSize = static_cast<UINT>(TTTOOLINFOA_V2_SIZE),
                               .uFlags = TTF_SUBCLASS,
                               .hwnd = tabs,
                               .uId = static_cast<UINT_PTR>(tab),
                               .rect = TabRect(tab),
                               .lpszText = LPSTR_TEXTCALLBACKA};
        SendPointer(tooltip.Handle(), tab < tools ? TTM_NEWTOOLRECTA : TTM_ADDTOOLA, 0, &tool);
    }
}

// Only a click that began on the glyph closes: selecting a tab may scroll another under the mouse.
bool OnButtonUp(POINT point) {
    const int tab = std::exchange(pressedTab, kNoTab);
    if (tab == kNoTab || tab != GlyphAt(point)) return false;
    SetHoveredTab(kNoTab);
    CloseEditAt(tab);
    return true;
}

LRESULT EditTabWndProc(HWND tabs, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_MOUSEMOVE:
            SetHoveredTab(GlyphAt(MousePoint(lParam)));
            UpdateTipTools(tabs);
            break;
        // The tooltip asks in 8-bit text, and the host answers.
        case WM_NOTIFYFORMAT:
            if (lParam == NF_QUERY) return NFR_ANSI;
            break;
        case WM_NOTIFY:
            if (reinterpret_cast<const NMHDR*>(lParam)->code != TTN_NEEDTEXTA) break;
            return SendMessageA(GetParent(tabs), message, wParam, lParam);
        case WM_MOUSELEAVE: SetHoveredTab(kNoTab); break;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            pressedTab = GlyphAt(MousePoint(lParam));
            if (pressedTab != kNoTab) return 0;  // the tab is not selected just to be closed
            break;
        case WM_LBUTTONUP:
            if (OnButtonUp(MousePoint(lParam))) return 0;
            break;
        case WM_RBUTTONUP: lastRightClick = MousePoint(lParam); break;
        case WM_DESTROY: SetEditTabControl(nullptr); break;
        default: break;
    }
    return CallWindowProcA(systemTabProc, tabs, message, wParam, lParam);
}

// The colour of its first pixel is left out.
void DrawGlyph(HDC dc, HBITMAP glyph, int x, int y) {
    BITMAP size{};
    GetObjectA(glyph, sizeof size, &size);
    const UniqueDc source{CreateCompatibleDC(dc)};
    const auto selected = Select(source.get(), glyph);
    GdiTransparentBlt(dc, x, y, size.bmWidth, size.bmHeight, source.get(), 0, 0, size.bmWidth, size.bmHeight,
                      GetPixel(source.get(), 0, 0));
}

}  // namespace

bool RegisterEditTabClass() {
    systemTabProc = RegisterSuperclass(WC_TABCONTROLA, kEditTabClass, Guarded<EditTabWndProc>);
    if (!systemTabProc) return false;
    currentGlyph = LoadMappedBitmap("TABCLOSE");
    otherGlyph = LoadMappedBitmap("TABCLNO");
    hoveredGlyph = LoadMappedBitmap("TABCLHOVER");
    tabImages = MakeIconList(kIconSize, {Icon::CFile, Icon::AsmFile, Icon::HeaderFile, Icon::OtherFile,
                                         Icon::LinkFile, Icon::ListingFile})
                    .release();
    if (!tabImages) VurlError("CAN'T CREATE EDIT TAB THE IMAGE LIST ");
    return tabImages != nullptr;
}

HWND CreateTabStrip(HWND host) {
    const HWND tabs = CreateChildWindow(host, {.className = kEditTabClass,
                                               .style = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN |
                                                        TCS_OWNERDRAWFIXED | TCS_TOOLTIPS | TCS_FOCUSNEVER});
    const HWND tooltip = TabCtrl_GetToolTips(tabs);  // a path may hold an '&'
    SetWindowLongA(tooltip, GWL_STYLE, GetWindowLongA(tooltip, GWL_STYLE) | TTS_NOPREFIX);
    TabCtrl_SetPadding(tabs, kTextPadding, 0);
    SetFont(tabs, StatusBarFont());
    TabCtrl_SetImageList(tabs, tabImages);
    return tabs;
}

void DrawEditTab(const DRAWITEMSTRUCT& item) {
    const int tab = static_cast<int>(item.itemID);
    const EditRecord* edit = EditOfTab(tab);
    if (!edit) return;
    const HDC dc = item.hDC;
    const auto [left, top, right, bottom] = item.rcItem;
    const bool current = IsCurrentTab(tab);

    FillWithColor(dc, item.rcItem, current ? GetSysColor(COLOR_BTNFACE) : kOtherTabColor);
    if (current) FillWithColor(dc, {left + 20, top + 2, right - 20, top + 5}, kRed);

    RECT textRect{left, top + 4, right, bottom + 4};
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, MarkedTabText(*edit).c_str(), -1, &textRect, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);

    TCITEMA image{.mask = TCIF_IMAGE};
    SendPointer(item.hwndItem, TCM_GETITEMA, tab, &image);
    ImageList_Draw(tabImages, image.iImage, dc, left + 2, top, ILD_TRANSPARENT);

    const UniqueBitmap& glyph = tab == hoveredTab ? hoveredGlyph : current ? currentGlyph : otherGlyph;
    DrawGlyph(dc, glyph.get(), right - 15, top + 5);
}

POINT LastRightClick() {
    return lastRightClick;
}

int TabAt(POINT point) {
    TCHITTESTINFO hit{.pt = point};
    return TabCtrl_HitTest(EditTabControl(), &hit);
}

}  // namespace vurl
