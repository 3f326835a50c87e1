#include "frame/splash.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/win/drawing.h"
#include "base/win/guard.h"
#include "base/win/handles.h"
#include "base/win/window.h"
#include "frame/host.h"
#include "frame/images.h"
#include "frame/main_window.h"

namespace vurl {
namespace {

constexpr int kMargin = 32;
constexpr int kFrameInset = 8;
constexpr int kIconSize = 32;
constexpr COLORREF kGrey = RGB(0x80, 0x80, 0x80);
constexpr UINT kOneLine = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX;

struct Line {
    std::string text;
    int heightMultiple = 1;
    COLORREF face = kBlack;
    COLORREF shadow = kGrey;
    UniqueFont font;
    RECT rect{};
};

struct Splash {
    Line title{AppTitle(), 4, kBlue, kBlack};
    Line version{kVersionText, 2};
    Line date{kDateText};
    Line status;
    POINT icon{};
    HWND window = nullptr;
};

std::optional<Splash> splash;

UniqueFont CreateSplashFont(HDC dc, int multiple) {
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc, &metrics);
    return UniqueFont{CreateFontA(multiple * metrics.tmHeight, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE,
                                  ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                                  VARIABLE_PITCH | FF_ROMAN, "Times New Roman Bold Italic")};
}

void Measure(HDC dc, Line& line) {
    line.font = CreateSplashFont(dc, line.heightMultiple);
    const auto selected = Select(dc, line.font.get());
    DrawTextA(dc, line.text.empty() ? " " : line.text.c_str(), -1, &line.rect, kOneLine | DT_CALCRECT);
}

int HeadHeight() {
    return std::max(kIconSize, Height(splash->title.rect));
}

int TextHeight() {
    return HeadHeight() + Height(splash->version.rect) + Height(splash->date.rect);
}

// The lines span the width inside the frame, and are centred when drawn.
void PlaceSplashTexts(int width, int height) {
    const int gap = (height - TextHeight()) / 4;
    const auto place = [width](Line& line, int top) {
        line.rect = RectAt(2 * kFrameInset, top, width - 2 * kFrameInset, Height(line.rect));
        return line.rect.bottom;
    };
    const int top = gap + kFrameInset;
    splash->icon = {((width - Width(splash->title.rect)) / 2 - kIconSize) / 2 + kFrameInset,
                    top + (HeadHeight() - kIconSize) / 2};
    place(splash->title, top + (HeadHeight() - Height(splash->title.rect)) / 2);
    const int belowVersion = place(splash->version, top + HeadHeight() + gap);
    const int belowDate = place(splash->date, belowVersion + gap);
    // Clear of the frame, which a whole gap would put it on.
    place(splash->status, std::min<int>(belowDate + gap, height - Height(splash->status.rect)));
}

void LayoutSplash(HWND window) {
    const ClientDc dc{window};
    for (Line* line : {&splash->title, &splash->version, &splash->date, &splash->status}) Measure(dc, *line);

    const RECT desktop = WindowRect(GetDesktopWindow());
    const int extraX = kMargin + 2 * GetSystemMetrics(SM_CXDLGFRAME);
    const int extraY = kMargin + 2 * GetSystemMetrics(SM_CYDLGFRAME);
    const int width =
        std::max({Width(desktop) / 2 - extraX, Width(splash->version.rect), Width(splash->date.rect),
                  Width(splash->title.rect) + 2 * kIconSize + kMargin / 2});
    const int height = std::max(Height(desktop) / 2 - extraY, TextHeight() + kMargin / 2);

    PlaceWindow(window, RectAt((Width(desktop) - width - extraX) / 2, (Height(desktop) - height - extraY) / 2,
                               width + extraX, height + extraY));
    PlaceSplashTexts(width + kMargin / 2, height + kMargin / 2);
}

void DrawShadowText(HDC dc, const Line& line) {
    const auto selected = Select(dc, line.font.get());
    RECT rect = line.rect;
    for (const COLORREF color : {line.shadow, line.face}) {
        SetTextColor(dc, color);
        DrawTextA(dc, line.text.c_str(), -1, &rect, kOneLine);
        OffsetRect(&rect, -1, -1);
    }
}

void DrawShadowFrame(HDC dc, RECT rect) {
    for (const COLORREF color : {kWhite, kGrey}) {
        FrameRect(dc, &rect, UniqueBrush{CreateSolidBrush(color)}.get());
        OffsetRect(&rect, -1, -1);
    }
}

void PaintSplash(HWND window) {
    const PaintDc dc{window};
    RECT client = ClientRect(window);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    InflateRect(&client, -kFrameInset, -kFrameInset);
    DrawShadowFrame(dc, client);
    SetBkMode(dc, TRANSPARENT);
    for (const Line* line : {&splash->title, &splash->version, &splash->date, &splash->status})
        DrawShadowText(dc, *line);
    DrawIcon(dc, splash->icon.x, splash->icon.y, AppIcon(Icon::Main));
}

LRESULT SplashDlgProc(HWND window, UINT message, WPARAM, LPARAM) {
    switch (message) {
        case WM_INITDIALOG: LayoutSplash(window); return TRUE;
        case WM_CTLCOLORDLG: return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
        case WM_PAINT: PaintSplash(window); return TRUE;
        default: return FALSE;
    }
}

}  // namespace

void ShowSplash() {
    if (splash || AppTitle().empty()) return;
    // No controls, and no menu, class or title: the three words after the header stay 0.
    struct alignas(DWORD) {
        DLGTEMPLATE header{.style = WS_POPUP | WS_VISIBLE | WS_DLGFRAME};
        WORD names[3]{};
    } const form;
    splash.emplace();
    splash->window = CreateDialogIndirectA(AppInstance(), &form.header, MainWindow(),
                                           reinterpret_cast<DLGPROC>(Guarded<SplashDlgProc>));
    UpdateWindow(splash->window);
}

void SplashStatus(std::string_view text) {
    if (!splash || !splash->window) return;
    splash->status.text = text;
    RECT area = splash->status.rect;
    InflateRect(&area, 1, 1);
    RedrawWindow(splash->window, &area, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void CloseSplash() {
    if (splash) DestroyWindow(splash->window);
    splash.reset();
}

}  // namespace vurl
