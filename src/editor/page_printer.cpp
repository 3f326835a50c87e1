/*
 * Prints a control's text page by page on a device context, with a header and a footer around each
 * page. The frame is measured once from the caption font and fixes the text area, and the control
 * itself breaks the text into pages within it. Each page starts where the one before ended, so
 * pages are worked through in order from the first. The caller's callbacks begin and end the drawn
 * pages.
 */
#include "editor/page_printer.h"

#include "base/scope_exit.h"
#include "base/text.h"
#include "base/win/drawing.h"
#include "base/win/handles.h"

namespace vurl {
namespace {

constexpr int kTenthsOfPointPerInch = 720;
constexpr int kCaptionIndent = 5;

// What stands around the text of a page.
class PageFrame {
public:
    explicit PageFrame(const PrintJob& job) : dc_(job.dc) {
        // At 600 dots per inch, a size of 100 tenths gives 100 * 600 / 720, which is 83. The minus
        // sign asks for that height of the characters, not of the whole cell.
        const LOGFONTA font{
            .lfHeight = -MulDiv(job.fontSize, GetDeviceCaps(dc_, LOGPIXELSY), kTenthsOfPointPerInch),
            .lfWeight = FW_BOLD,
            .lfCharSet = DEFAULT_CHARSET,
            .lfFaceName = "Arial"};
        font_.reset(CreateFontIndirectA(&font));
        const auto selected = Select(dc_, font_.get());
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc_, &metrics);
        lineHeight_ = metrics.tmHeight + metrics.tmExternalLeading;
        // With a line height of 100 and a page 6000 high, the margin is 150 and the text runs from
        // 150 to 5850. The header then fills 0 to 100 with its rule at 125; the footer has its
        // rule at 5875 and fills 5900 to 6000.
        const int margin = lineHeight_ + lineHeight_ / 2;
        text_ = {0, margin, job.page.cx, job.page.cy - margin};
    }

    const RECT& TextArea() const { return text_; }

    void DrawHeader(std::string_view text) const {
        DrawCaption(text, text_.top - lineHeight_ / 2 - lineHeight_);
        DrawRule(text_.top - lineHeight_ / 4);
    }

    void DrawFooter(int page) const {
        DrawCaption(CatStrings("Page: ", page), text_.bottom + lineHeight_ / 2);
        DrawRule(text_.bottom + lineHeight_ / 4);
    }

private:
    void DrawCaption(std::string_view text, int top) const {
        const auto selected = Select(dc_, font_.get());
        SetTextColor(dc_, kBlack);
        SetBkColor(dc_, kWhite);
        // The control draws on the same device context, so the old alignment is put back
        // afterwards.
        const UINT alignment = SetTextAlign(dc_, TA_TOP);
        const RECT clip{text_.left, top, text_.right, top + lineHeight_};
        // A caption wider than the page is cut at the rectangle's edge.
        ExtTextOutA(dc_, clip.left + kCaptionIndent, top, ETO_CLIPPED | ETO_OPAQUE, &clip, text.data(),
                    static_cast<UINT>(text.size()), nullptr);
        SetTextAlign(dc_, alignment);
    }

    void DrawRule(int y) const {
        const auto selected = Select(dc_, GetStockObject(BLACK_PEN));
        MoveToEx(dc_, text_.left, y, nullptr);
        LineTo(dc_, text_.right, y);
    }

    HDC dc_;
    UniqueFont font_;
    int lineHeight_ = 0;
    RECT text_{};
};

// Measures, or draws, one page from a position on. Returns where the next begins.
Position FormatPage(ScintillaControl control, const PrintJob& job, const RECT& area, TextRange rest,
                    bool draw) {
    // The same context is both drawn on and measured for, so the line breaks fit the printer and
    // not the screen.
    const Sci_RangeToFormatFull range{.hdc = job.dc,
                                      .hdcTarget = job.dc,
                                      .rc = {area.left, area.top, area.right, area.bottom},
                                      .rcPage = {0, 0, job.page.cx - 1, job.page.cy - 1},
                                      .chrg = {rest.start, rest.end}};
    return SendPointer(control.Handle(), SCI_FORMATRANGEFULL, draw, &range);
}

}  // namespace

bool PrintPages(ScintillaControl control, const PrintJob& job) {
    const PageFrame frame{job};
    // With no range given, this message frees what the control has cached for printing. It runs on
    // every way out of the function.
    const ScopeExit releaseCache{[control] { control.Send(SCI_FORMATRANGEFULL); }};
    const TextRange text = job.text.value_or(TextRange{0, control.Length()});
    Position printed = text.start;
    // An empty text makes no pages and counts as success.
    for (int page = 1; page <= job.lastPage && printed < text.end; ++page) {
        // Pages before the first wanted one are still measured, since only that tells where later
        // pages begin. With firstPage 3, pages 1 and 2 are formatted without drawing and without
        // callbacks.
        const bool drawn = page >= job.firstPage;
        if (drawn && !job.startPage()) return false;
        if (drawn) frame.DrawHeader(job.header);
        const Position next = FormatPage(control, job, frame.TextArea(), {printed, text.end}, drawn);
        if (next <= printed) return false;  // not one line fits
        // Moves on for measured pages as well as drawn ones.
        printed = next;
        if (drawn) frame.DrawFooter(page);
        if (drawn && !job.endPage()) return false;
    }
    return true;
}

}  // namespace vurl
