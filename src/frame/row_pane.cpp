/*
 * A scrolling window of equally high text rows, whose content a derived class draws through
 * PaintRow. SetExtent gives the number of rows and the widest row; positions are then counted in
 * whole rows and columns, not pixels. Scrolling requests end in ScrollTo, which keeps the position
 * in range and updates the bars. Paint works out which rows are exposed and gives each a
 * RowPainter, which expands tabs and cuts off what is out of view. The window owns its pane object
 * and deletes it at the end.
 */
#include "frame/row_pane.h"

#include <algorithm>
#include <string>

#include "base/win/guard.h"
#include "base/win/window.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/source_style.h"
#include "frame/window_classes.h"

namespace vurl {

// Adds a piece of text to the row. column_ carries on from one call to the next, so pieces in
// different colours join up and tabs still count from the start of the row.
void RowPainter::Draw(std::string_view text, RowColors colors) {
    const int tabWidth = TabWidth();
    // Taken before the loop moves column_: the first column that this piece can show.
    const int start = std::max(column_, firstColumn_);
    std::string visible;
    for (const char c : text) {
        if (column_ >= endColumn_) break;
        // A tab runs to the next multiple of the width: from column 3 with width 8 it is 3 + 8 - 3
        // = 8, so it covers 5 columns.
        const int next = c == '\t' ? column_ + tabWidth - column_ % tabWidth : column_ + 1;
        // Only the part right of the left edge is added. If the view starts at column 5, that same
        // tab gives 8 - 5 = 3 blanks.
        if (next > firstColumn_) visible.append(next - std::max(column_, firstColumn_), c == '\t' ? ' ' : c);
        column_ = next;
    }
    if (visible.empty()) return;
    SetTextColor(dc_, colors.text);
    SetBkColor(dc_, colors.background);
    TextOutA(dc_, (start - firstColumn_) * charWidth_, y_, visible.data(), static_cast<int>(visible.size()));
}

// Each window gets room for one pointer, the pane object. Windows sets it to zero, so FromWindow
// gives null until Create has stored the pane.
bool RowPane::RegisterPaneClass(const char* className, HICON icon) {
    return RegisterWindowClass({.style = CS_DBLCLKS,
                                .lpfnWndProc = Guarded<Procedure>,
                                .cbWndExtra = sizeof(RowPane*),
                                .hIcon = icon,
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                                .lpszClassName = className});
}

HWND RowPane::Create(std::unique_ptr<RowPane> pane, const char* className, const char* title, HWND parent,
                     const RECT& rect) {
    const HWND window = CreateChildWindow(
        parent, {.className = className, .text = title, .exStyle = WS_EX_CLIENTEDGE, .rect = rect});
    // The pane is still owned by the unique_ptr here, so it is deleted when no window could be
    // made.
    if (!window) return nullptr;
    pane->window_ = window;
    // From here the window owns the pane, and Procedure deletes it. Messages sent during creation
    // came before this and had only the default handling.
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(pane.release()));
    return window;
}

// The window must be of a class made by RegisterPaneClass, since nothing checks that its extra
// bytes hold a pane.
RowPane* RowPane::FromWindow(HWND window) {
    return window ? reinterpret_cast<RowPane*>(GetWindowLongPtrA(window, 0)) : nullptr;
}

// Both axes are set anew, so the view also goes back to the first row and column.
void RowPane::SetExtent(int rows, int widestRow) {
    rows_ = {.bar = SB_VERT, .extent = rows};
    columns_ = {.bar = SB_HORZ, .extent = widestRow};
    UpdateScrollBars();
    Repaint(window_);
}

void RowPane::ScrollIntoView(int row) {
    if (row < rows_.position) {
        ScrollTo(rows_, row);
    } else if (row >= rows_.position + Page(rows_)) {
        // A row below the view is brought to its middle: with a page of 20, row 50 makes 40 the
        // top row. A row above the view becomes the top row, and one already in view moves
        // nothing.
        ScrollTo(rows_, row - Page(rows_) / 2);
    }
}

LRESULT RowPane::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    RowPane* pane = FromWindow(window);
    // WM_NCDESTROY is the last message a window gets, so the pane is deleted then and not at
    // WM_DESTROY.
    if (pane && message != WM_NCDESTROY) return pane->OnMessage(message, wParam, lParam);
    if (pane) {
        // Cleared before the deletion, so that FromWindow cannot return a pane that is being
        // destroyed.
        SetWindowLongPtrA(window, 0, 0);
        delete pane;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT RowPane::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: Paint(); return 0;
        case WM_SIZE:
            // The same position is set again to have it clamped to the new page. With 100 rows at
            // position 80, a page that grows from 20 to 40 moves the view to 60.
            ScrollTo(columns_, columns_.position);
            ScrollTo(rows_, rows_.position);
            return 0;
        case WM_HSCROLL: OnScroll(columns_, LOWORD(wParam)); return 0;
        case WM_VSCROLL: OnScroll(rows_, LOWORD(wParam)); return 0;
        case WM_MOUSEWHEEL:
            // The default handling passes the wheel on to the parent window.
            if (wheel_ == Wheel::Ignored) break;
            OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
            return 0;
        case WM_CHAR: VurlBeep(); return 0;
        // A click below the last row gives a number at or beyond the extent; it is not checked
        // here, so OnDoubleClick has to expect it.
        case WM_LBUTTONDBLCLK: OnDoubleClick(rows_.position + MousePoint(lParam).y / Unit(rows_)); return 0;
        default: break;
    }
    return DefWindowProcA(window_, message, wParam, lParam);
}

void RowPane::Paint() const {
    const PaintDc dc{window_};
    // Declared after dc and so destroyed before it, while the device context still exists.
    const auto selected = Select(dc, SourceFont());
    const int height = Unit(rows_);
    const int charWidth = Unit(columns_);
    // One more than the whole columns in view, for the one cut off at the right edge.
    const int columns = Page(columns_) + 1;
    // With rows 16 high, position 10 and an area from 40 to 100, the loop starts at 10 + 40 / 16 =
    // 12 and ends before 10 + 100 / 16 + 1 = 17. A partly exposed row is thus drawn whole, and
    // rows beyond the extent are not asked for.
    const int end = std::min<int>(rows_.extent, rows_.position + dc.Area().bottom / height + 1);
    for (int row = rows_.position + dc.Area().top / height; row < end; ++row) {
        RowPainter painter{dc, (row - rows_.position) * height, charWidth, columns_.position, columns};
        PaintRow(row, painter);
    }
}

void RowPane::OnScroll(Axis& axis, int request) {
    // The message itself carries only 16 bits of the thumb's position.
    SCROLLINFO thumb{.cbSize = sizeof thumb, .fMask = SIF_TRACKPOS};
    GetScrollInfo(window_, axis.bar, &thumb);
    switch (request) {
        case SB_LINEUP: return ScrollTo(axis, axis.position - 1);
        case SB_LINEDOWN: return ScrollTo(axis, axis.position + 1);
        case SB_PAGEUP: return ScrollTo(axis, PageTarget(axis, -1));
        case SB_PAGEDOWN: return ScrollTo(axis, PageTarget(axis, 1));
        case SB_THUMBPOSITION: return ScrollTo(axis, thumb.nTrackPos);
        case SB_TOP: return ScrollTo(axis, 0);
        // Beyond the last position on purpose: ScrollTo brings it back into range.
        case SB_BOTTOM: return ScrollTo(axis, axis.extent);
        // SB_THUMBTRACK ends here too, so the view does not follow the thumb during a drag but
        // moves when it is released.
        default: return;
    }
}

// Fine wheels send less than a notch of 120 at a time, so the rest is carried over. Three turns of
// 50 make 150: one row up, with 30 left. A positive turn lowers the position.
void RowPane::OnWheel(int delta) {
    wheelRemainder_ += delta;
    ScrollTo(rows_, rows_.position - wheelRemainder_ / WHEEL_DELTA);
    wheelRemainder_ %= WHEEL_DELTA;
}

// A page moves by the size of the view. The bar rounds the thumb's place, and so draws it against an
// end of the track a few positions before that end when the rows are many, leaving no trough to click
// for the rest: a page that would stop there stops short of it, and the next one reaches the end.
int RowPane::PageTarget(const Axis& axis, int direction) {
    const int end = direction > 0 ? LastPosition(axis) : 0;
    const int endPlace = ThumbPlace(axis, end);
    // Says whether the thumb would be drawn at the end although the position is not the end.
    const auto looksAtTheEnd = [&](int position) {
        return position != end && ThumbPlace(axis, position) == endPlace;
    };
    // With 1000 rows and a page of 20 the last position is 980, and a page down from 940 aims at
    // 960. If 960 is drawn where 980 is, the target steps back to 959, 958 and so on until the two
    // differ. It stops one position past the present one, so a page does not shrink to nothing.
    int target = std::clamp(axis.position + direction * Page(axis), 0, LastPosition(axis));
    while (looksAtTheEnd(target) && target - direction != axis.position) target -= direction;
    // Only a view of very few rows can meet this: the rows in between are passed over.
    return looksAtTheEnd(target) ? end : target;
}

// Where the bar draws the thumb for the position. The bar is left there until it is next updated.
int RowPane::ThumbPlace(const Axis& axis, int position) const {
    const SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_POS, .nPos = position};
    // Not redrawn, so the trial positions do not flicker. ScrollTo must follow, as it does in
    // OnScroll, to give the bar its true position again.
    SetScrollInfo(window_, axis.bar, &info, FALSE);
    SCROLLBARINFO bar{.cbSize = sizeof bar};
    GetScrollBarInfo(window_, axis.bar == SB_VERT ? OBJID_VSCROLL : OBJID_HSCROLL, &bar);
    return bar.xyThumbTop;
}

// The position at which the last row stands at the bottom: 100 rows with a page of 30 give 70. It
// is 0 when everything fits.
int RowPane::LastPosition(const Axis& axis) const {
    return std::max(axis.extent - Page(axis), 0);
}

void RowPane::ScrollTo(Axis& axis, int position) {
    position = std::clamp(position, 0, LastPosition(axis));
    if (position != axis.position) Repaint(window_);
    axis.position = position;
    // Done even when the position is unchanged, because the page may have a new size, or
    // ThumbPlace may have left the bar elsewhere.
    UpdateScrollBars();
}

void RowPane::UpdateScrollBars() {
    for (const Axis* axis : {&columns_, &rows_}) {
        // The range includes its maximum, so 100 rows are 0 to 99. When the page covers the whole
        // range, Windows hides the bar.
        const SCROLLINFO info{.cbSize = sizeof info,
                              .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                              .nMax = std::max(axis->extent - 1, 0),
                              .nPage = static_cast<UINT>(Page(*axis)),
                              .nPos = axis->position};
        SetScrollInfo(window_, axis->bar, &info, TRUE);
    }
}

// The height of a row or the average width of a character, in pixels. It is at least 1, because
// other methods divide by it.
int RowPane::Unit(const Axis& axis) const {
    const TEXTMETRICA metrics = FontMetrics(SourceFont());
    return std::max<int>(axis.bar == SB_VERT ? metrics.tmHeight : metrics.tmAveCharWidth, 1);
}

// Counts only whole rows or columns: a view 100 high with rows of 16 gives 6. The least is 1, so
// that a page still moves in a tiny window.
int RowPane::Page(const Axis& axis) const {
    const RECT client = ClientRect(window_);
    return std::max((axis.bar == SB_VERT ? Height(client) : Width(client)) / Unit(axis), 1);
}

}  // namespace vurl
