#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "base/win/drawing.h"

namespace vurl {

struct RowColors {
    COLORREF text = kBlack;
    COLORREF background = kWhite;
};

constexpr RowColors kSelectedRowColors{kWhite, kBlack};

// Draws one row from left to right, piece by piece, expanding its tabs. Only what can be seen is drawn.
class RowPainter {
public:
    RowPainter(HDC dc, int y, int charWidth, int firstColumn, int columns)
        : dc_(dc),
          y_(y),
          charWidth_(charWidth),
          firstColumn_(firstColumn),
          endColumn_(firstColumn + columns) {}

    void Draw(std::string_view text, RowColors colors = {});

private:
    HDC dc_;
    int y_;
    int charWidth_;
    int firstColumn_;
    int endColumn_;
    int column_ = 0;
};

// A scrolling list of text rows in the source font: the error window and the search results. The
// rows are the derived class's; only the visible ones are ever asked for.
class RowPane {
public:
    RowPane(const RowPane&) = delete;
    RowPane& operator=(const RowPane&) = delete;
    virtual ~RowPane() = default;

    [[nodiscard]] static bool RegisterPaneClass(const char* className, HICON icon = nullptr);
    // The window owns the pane from here on, and deletes it when it is destroyed.
    static HWND Create(std::unique_ptr<RowPane> pane, const char* className, const char* title, HWND parent,
                       const RECT& rect);
    // The pane of a window that Create made; null for null.
    static RowPane* FromWindow(HWND window);

    HWND Handle() const { return window_; }

protected:
    enum class Wheel { Ignored, ScrollsRows };
    explicit RowPane(Wheel wheel = Wheel::Ignored) : wheel_(wheel) {}

    virtual void PaintRow(int row, RowPainter& painter) const = 0;
    // The row may lie beyond the last one.
    virtual void OnDoubleClick(int row) = 0;

    // After the rows have changed; the widest is measured in display columns. Scrolls to the top left.
    void SetExtent(int rows, int widestRow);
    // A row above the view becomes the top one; a row below it is centred.
    void ScrollIntoView(int row);

private:
    struct Axis {
        int bar;
        int position = 0;
        int extent = 0;
    };

    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint() const;
    void OnScroll(Axis& axis, int request);
    void OnWheel(int delta);
    void ScrollTo(Axis& axis, int position);
    int PageTarget(const Axis& axis, int direction);
    int ThumbPlace(const Axis& axis, int position) const;
    int LastPosition(const Axis& axis) const;
    void UpdateScrollBars();
    int Unit(const Axis& axis) const;
    int Page(const Axis& axis) const;

    HWND window_ = nullptr;
    Wheel wheel_;
    Axis columns_{SB_HORZ};
    Axis rows_{SB_VERT};
    int wheelRemainder_ = 0;
};

}  // namespace vurl
