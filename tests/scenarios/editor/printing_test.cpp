/*
 * Checks the layout of printed pages without a printer, by letting PrintPages draw on a bitmap in
 * memory and keeping a copy of the pixels at the end of each page. The tests then look for ink in
 * bands of rows, or compare whole pages pixel by pixel. A page is measured by its first fully
 * black row, the rule under the header, whose distance from the top also serves as the height of
 * the footer's band.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <span>

#include "base/win/drawing.h"
#include "editor/page_printer.h"
#include "tests/scenarios/driver/editor.h"

namespace vurl::test {
namespace {

constexpr SIZE kPaper{600, 500};

struct Page {
    std::vector<DWORD> pixels;  // row by row, from the top

    std::span<const DWORD> Rows(int first, int count) const {
        // Rows lie one after the other without padding, so row 2 starts at pixel 2 * 600 = 1200.
        return {&pixels[first * kPaper.cx], size_t(count * kPaper.cx)};
    }
    bool HasInk(int first, int count) const {
        // The mask drops the bits of a pixel that hold no colour.
        return std::ranges::any_of(Rows(first, count),
                                   [](DWORD pixel) { return (pixel & kWhite) != kWhite; });
    }
    // The row of the line that sets off the header.
    int FirstRule() const {
        int row = 0;
        // A row counts as the rule only if it has no pixel with any colour left in it; rows of
        // text have white between the letters and are passed over. Without a rule the result is
        // the paper's height, 500, which the test's limit of 40 catches.
        while (row < kPaper.cy &&
               std::ranges::any_of(Rows(row, 1), [](DWORD pixel) { return pixel & kWhite; }))
            ++row;
        return row;
    }
    bool operator==(const Page&) const = default;
};

struct Printout {
    bool whole;
    std::vector<Page> pages;
};

// Prints the active editor on a bitmap; the job is cancelled once it has that many pages.
Printout Print(Ide& ide, PrintJob job, size_t cancelAt = SIZE_MAX) {
    Printout printout;
    ide.Do([&, control = ScintillaControl{Editors{ide}.Scintilla().Handle()}] {
        // The negative height puts the top row first in memory, as Page expects.
        const BITMAPINFO format{{.biSize = sizeof(BITMAPINFOHEADER),
                                 .biWidth = kPaper.cx,
                                 .biHeight = -kPaper.cy,
                                 .biPlanes = 1,
                                 .biBitCount = 32}};
        DWORD* pixels = nullptr;
        const UniqueDc dc{CreateCompatibleDC(nullptr)};
        const UniqueBitmap paper{CreateDIBSection(dc.get(), &format, DIB_RGB_COLORS,
                                                  reinterpret_cast<void**>(&pixels), nullptr, 0)};
        const auto selected = Select(dc.get(), paper.get());
        job.dc = dc.get();
        job.header = "src\\long.c";
        // All pages are drawn on the same bitmap, so each must start by wiping the one before.
        job.startPage = [&] { return PatBlt(job.dc, 0, 0, kPaper.cx, kPaper.cy, WHITENESS); };
        job.endPage = [&] {
            // GDI may hold drawing back in a batch, so it is flushed before the pixels are read
            // directly from memory.
            GdiFlush();
            printout.pages.push_back({{pixels, pixels + kPaper.cx * kPaper.cy}});
            // With cancelAt 2 the first page gives 1 < 2 and goes on, and the second gives 2 < 2
            // and stops the job.
            return printout.pages.size() < cancelAt;
        };
        printout.whole = PrintPages(control, job);
    });
    return printout;
}

TEST(Printing, PagesHaveHeaderAndFooterAndKeepTheirNumbersInARange) {
    Ide ide;
    std::string text;
    for (int line = 1; line <= 120; ++line)
        text += CatStrings("int value", line, " = abs(", line, "); // a comment\r\n");
    ide.Write("long.c", text);
    ide.Write("empty.c", "");
    ide.Start();
    ide.Begin(IDM_PRINT);
    ide.Answer("No File to Print");
    const Editors editors{ide};
    editors.Open("long.c");

    const Printout all = Print(ide, {.page = kPaper, .fontSize = 100});
    EXPECT_TRUE(all.whole);
    ASSERT_GE(all.pages.size(), 4u);
    const int rule = all.pages[0].FirstRule();
    ASSERT_LT(rule, 40);
    for (const Page& page : all.pages) {
        EXPECT_TRUE(page.HasInk(0, rule) && page.HasInk(rule + 1, 30) &&
                    page.HasInk(kPaper.cy - rule + 2, rule - 2));
    }
    // The footers differ because each has its page's number.
    EXPECT_FALSE(std::ranges::equal(all.pages[0].Rows(kPaper.cy - rule, rule),
                                    all.pages[1].Rows(kPaper.cy - rule, rule)));
    EXPECT_GT(Print(ide, {.page = kPaper, .fontSize = 200}).pages.at(0).FirstRule(), rule * 3 / 2);

    const Printout range = Print(ide, {.page = kPaper, .fontSize = 100, .firstPage = 2, .lastPage = 3});
    // Equal pixels mean that the range kept both the text and the numbers of pages 2 and 3, rather
    // than counting from 1.
    EXPECT_TRUE(range.whole && range.pages == std::vector({all.pages[1], all.pages[2]}));

    const Printout cancelled = Print(ide, {.page = kPaper, .fontSize = 100}, 2);
    EXPECT_TRUE(!cancelled.whole && cancelled.pages.size() == 2);
    // A page only 50 pixels high must be reported as not printed whole.
    EXPECT_FALSE(Print(ide, {.page = {kPaper.cx, 50}, .fontSize = 100}).whole);

    editors.Open("empty.c");
    const Printout empty = Print(ide, {.page = kPaper, .fontSize = 100});
    EXPECT_TRUE(empty.whole && empty.pages.empty());
}

}  // namespace
}  // namespace vurl::test
