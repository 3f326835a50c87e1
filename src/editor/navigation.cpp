/*
 * Moves the caret, or stretches a selection, to the next bookmark or to a matching preprocessor
 * directive. Bookmarks exist only as markers in the control, which keeps them with their lines as
 * the text changes. DefineBookmarkMarker sets how they look and where they are drawn.
 */
#include "editor/navigation.h"

#include <algorithm>

#include "frame/message_boxes.h"

namespace vurl {
namespace {

constexpr int kBookmarkMarker = 1;
// Markers are set by number but queried as bits: number 1 is bit value 2. A line with markers 1
// and 3 reports 10, and 10 & 2 is not zero.
constexpr int kBookmarkMask = 1 << kBookmarkMarker;
constexpr int kBookmarkMargin = 1;
constexpr COLORREF kBookmarkOutline = RGB(0, 0, 0x7F);
constexpr COLORREF kBookmarkFill = RGB(0x80, 0xFF, 0xFF);

bool HasBookmark(ScintillaControl control, int line) {
    return (control.Send(SCI_MARKERGET, line) & kBookmarkMask) != 0;
}

// The given line itself counts. The result is -1 when no bookmark follows.
int BookmarkFrom(ScintillaControl control, int line) {
    return static_cast<int>(control.Send(SCI_MARKERNEXT, line, kBookmarkMask));
}

}  // namespace

void DefineBookmarkMarker(ScintillaControl control) {
    control.Send(SCI_SETMARGINTYPEN, kBookmarkMargin, SC_MARGIN_SYMBOL);
    control.Send(SCI_MARKERDEFINE, kBookmarkMarker, SC_MARK_CIRCLE);
    control.Send(SCI_MARKERSETFORE, kBookmarkMarker, kBookmarkOutline);
    control.Send(SCI_MARKERSETBACK, kBookmarkMarker, kBookmarkFill);
}

void ToggleBookmark(ScintillaControl control) {
    const int line = control.CaretLine();
    if (!HasBookmark(control, line)) {
        control.Send(SCI_MARKERADD, line, kBookmarkMarker);
        return;
    }
    // Lines that were joined have each brought their own.
    while (HasBookmark(control, line)) control.Send(SCI_MARKERDELETE, line, kBookmarkMarker);
}

void NextBookmark(ScintillaControl control, Move move) {
    int line = BookmarkFrom(control, control.CaretLine() + 1);
    if (line < 0) line = BookmarkFrom(control, 0);
    if (line < 0 || line == control.CaretLine()) {
        VurlWarning("No other Bookmark");
        return;
    }
    const Position target = control.LineStart(line);
    // The range may run backward, which leaves the caret on the bookmark in either case.
    control.Select({move == Move::Selecting ? control.Caret() : target, target});
}

void GoDirective(ScintillaControl control, Direction direction, Move move) {
    const Position start = control.Caret();
    const auto line =
        MatchingDirective(control.CaretLine(), direction, control.LineCount(),
                          [control](int at) { return DirectiveKind(control.View(control.Line(at))); });
    if (!line) {
        VurlWarning("Matching Preprocessor directive not found");
        return;
    }
    // A result on the caret's own line leaves the caret where it is instead of moving it to the
    // line's start.
    const Position target = *line == control.CaretLine() ? start : control.LineStart(*line);
    control.GoTo(target);
    // The range always runs forward, so the caret ends at the later position: from 200 to a
    // directive at 50, it selects 50 to 200 with the caret at 200.
    if (move == Move::Selecting) control.Select({std::min(start, target), std::max(start, target)});
}

}  // namespace vurl
