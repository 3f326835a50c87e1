#include "base/win/drawing.h"

#include "base/win/handles.h"
#include "base/win/window.h"

namespace vurl {
namespace {

constexpr COLORREF kShadow = RGB(0x60, 0x60, 0x60);

void DrawCorner(HDC dc, COLORREF color, POINT from, POINT corner, POINT to) {
    const UniquePen pen{CreatePen(PS_SOLID, 1, color)};
    const auto selected = Select(dc, pen.get());
    const POINT points[] = {from, corner, to};
    Polyline(dc, points, ARRAYSIZE(points));
}

}  // namespace

TEXTMETRICA FontMetrics(HFONT font) {
    const ClientDc screen{nullptr};
    const auto selected = Select(screen, font);
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen, &metrics);
    return metrics;
}

void FillWithColor(HDC dc, const RECT& rect, COLORREF color) {
    const UniqueBrush brush{CreateSolidBrush(color)};
    FillRect(dc, &rect, brush.get());
}

void DrawBitmap(HDC dc, HBITMAP bitmap, int x, int y) {
    BITMAP size{};
    GetObjectA(bitmap, sizeof size, &size);
    const UniqueDc source{CreateCompatibleDC(dc)};
    const auto selected = Select(source.get(), bitmap);
    BitBlt(dc, x, y, size.bmWidth, size.bmHeight, source.get(), 0, 0, SRCCOPY);
}

void Draw3DFrame(HDC dc, const RECT& rect, Relief relief) {
    const bool sunken = relief == Relief::Sunken;
    const auto [left, top, right, bottom] = rect;
    DrawCorner(dc, sunken ? kShadow : kWhite, {left - 1, bottom + 1}, {left - 1, top - 1}, {right, top - 1});
    DrawCorner(dc, sunken ? kWhite : kShadow, {right + 1, top - 1}, {right + 1, bottom + 1},
               {left, bottom + 1});
}

void DrawGrip(HDC dc, RECT bar, POINT offset) {
    for (int count = 0; count < 2; ++count) {
        const RECT face{bar.left - 2, bar.top - 2, bar.right + 3, bar.bottom + 3};
        FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
        Draw3DFrame(dc, bar, Relief::Raised);
        OffsetRect(&bar, offset.x, offset.y);
    }
}

void PaintNestedFrames(HWND dialog, Relief outer) {
    const PaintDc dc{dialog};
    const RECT client = ClientRect(dialog);
    Draw3DFrame(dc, {3, 3, client.right - 4, client.bottom - 4}, outer);
    Draw3DFrame(dc, {7, 7, client.right - 9, client.bottom - 9},
                outer == Relief::Raised ? Relief::Sunken : Relief::Raised);
}

}  // namespace vurl
