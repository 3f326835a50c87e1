#pragma once

#include <windows.h>

#include "base/scope_exit.h"

namespace vurl {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The device context of a WM_PAINT.
class PaintDc {
public:
    explicit PaintDc(HWND window) : window_(window) { BeginPaint(window, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    ~PaintDc() { EndPaint(window_, &paint_); }

    operator HDC() const { return paint_.hdc; }
    const RECT& Area() const { return paint_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

// The device context of a window's client area, or for null of the screen.
class ClientDc {
public:
    explicit ClientDc(HWND window) : window_(window), dc_(GetDC(window)) {}
    ClientDc(const ClientDc&) = delete;
    ClientDc& operator=(const ClientDc&) = delete;
    ~ClientDc() { ReleaseDC(window_, dc_); }

    operator HDC() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// Keeps a pen, brush, font or bitmap selected while the result lives.
inline auto Select(HDC dc, HGDIOBJ object) {
    return ScopeExit{[dc, previous = SelectObject(dc, object)] { SelectObject(dc, previous); }};
}

TEXTMETRICA FontMetrics(HFONT font);
void FillWithColor(HDC dc, const RECT& rect, COLORREF color);
// In the bitmap's own size.
void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y);

enum class Relief { Raised, Sunken };

// One pixel wide, just outside the rectangle.
void Draw3DFrame(HDC dc, const RECT& rect, Relief relief);
// The two raised bars of a docked pane's edge: one at the rectangle, the other at that offset.
void DrawGrip(HDC dc, RECT bar, POINT offset);
// Answers a dialog's WM_PAINT with two frames along its edge, the inner of the opposite relief.
void PaintNestedFrames(HWND dialog, Relief outer);

}  // namespace vurl
