/*
 * Shows the tools' error file in the Errors tab and leads from its lines to the places in the
 * source that they name. Counting and checking read the file part by part, while showing it loads
 * it whole. Loaded lines are moved into the window, which picks the first flagged one and selects
 * its source; later moves and double clicks start from there. The status bar summary is set apart
 * from the window, so it works without one.
 */
#include "build/error_window.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "base/win/files.h"
#include "base/win/window.h"
#include "editor/edit_files.h"
#include "editor/edit_tabs.h"
#include "frame/images.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/output_pane.h"
#include "frame/row_pane.h"
#include "frame/status_bar.h"
#include "frame/toolbar.h"

namespace vurl {
namespace {

constexpr char kErrorClass[] = "ERRWIN";

// A file that cannot be read gives no lines, like an empty one.
ErrorLines LoadErrorFile() {
    return ParseErrorFile(ReadWholeFile(kErrorFile).value_or(""));
}

// Hands the error file from an offset on to `each` in parts that end at line ends, until it returns
// false, so that a flood of output is looked through without being held whole.
void ForEachPartOfErrorFile(std::uint64_t from, const std::function<bool(std::string_view)>& each) {
    // Holds the start of a line whose end has not been read yet. Pieces "#err" and "or a\n#wa"
    // hand on "#error a\n" and keep "#wa", so no keyword is missed by being cut in two.
    std::string carried;
    bool goesOn = true;
    ReadFileInPieces(kErrorFile, from, [&](std::string_view piece) {
        carried += piece;
        const size_t end = carried.rfind('\n');
        if (end == carried.npos) return true;
        goesOn = each(std::string_view{carried}.substr(0, end + 1));
        carried.erase(0, end + 1);
        return goesOn;
    });
    // The last line may lack its line end; it is handed on unless `each` has already stopped the
    // reading.
    if (goesOn && !carried.empty()) each(carried);
}

ErrorCounts CountErrorFile() {
    ErrorCounts counts;
    ForEachPartOfErrorFile(0, [&](std::string_view part) {
        const ErrorCounts more = CountErrors(part);
        // Parts hold whole lines, so their sums equal the counts of the whole text.
        counts = {counts.errors + more.errors, counts.warnings + more.warnings};
        return true;
    });
    return counts;
}

void SelectInSource(const SourcePosition& position) {
    const EditRecord* edit = VurlFileGet(position.file);
    if (!edit) {
        VurlWarning("Can't Locate File: " + position.file);
        return;
    }
    // Diagnostics count lines from 1 and the control from 0. A line number outside the file, as
    // when the source has since become shorter, selects in the first line.
    const bool hasLine = position.line >= 1 && position.line <= edit->control.LineCount();
    const TextRange line = edit->control.Line(hasLine ? position.line - 1 : 0);
    // Both ends are held within the line. On a line from 100 to 120, column 5 with length 1024
    // selects 105 to 120.
    const Position start = std::min(line.start + position.column, line.end);
    edit->control.Select({start, std::min(start + position.length, line.end)});
    SetActiveEdit(*edit);
}

void DrawErrorLine(std::string_view text, RowPainter& painter) {
    while (!text.empty()) {
        // The search starts at 1 because a '#' at the front would otherwise give an empty piece
        // and the loop would not end. "x #error bad" is drawn as "x " in black, "#error" in red
        // and " bad" in black.
        size_t length = text.find('#', 1);
        COLORREF color = kBlack;
        for (const auto& [keyword, keywordColor] :
             {std::pair{kErrorKeyword, kRed}, {kWarningKeyword, kBlue}}) {
            if (!text.starts_with(keyword)) continue;
            length = keyword.size();
            color = keywordColor;
        }
        const std::string_view piece = text.substr(0, length);
        painter.Draw(piece, {.text = color});
        text.remove_prefix(piece.size());
    }
}

// The pane of the Errors tab. It owns the lines it shows, and its current row is an index into
// them, so the two must change together.
class ErrorWindow final : public RowPane {
public:
    ErrorWindow() : RowPane(Wheel::ScrollsRows) {}
    ~ErrorWindow() override { ErrorsInBar(false, false); }

    // Null while there is no output pane.
    static ErrorWindow* Current() {
        // The cast relies on CreateErrorWindow being the maker registered for this tab.
        return static_cast<ErrorWindow*>(FromWindow(OutputPaneWindow(OutputTab::Errors)));
    }

    // Goes to the source of the first line that counts.
    void Show(ErrorLines lines) {
        // Not an assignment, which keeps the room of a long text for a short one.
        std::exchange(lines_, std::move(lines));
        // The old index may lie beyond the new lines.
        current_.reset();
        int widest = 0;
        for (size_t row = 0; row < lines_.size(); ++row)
            widest = std::max(widest, DisplayWidth(lines_[row].text, TabWidth()));
        // The extent comes first, since going to an error scrolls to its row.
        SetExtent(static_cast<int>(lines_.size()), widest);

        for (size_t row = 0; row < lines_.size(); ++row) {
            if (!IsFlagged(lines_[row])) continue;
            GotoErrorSource(row);
            break;
        }
    }

    void Move(ErrorMove move) {
        if (!current_) return;
        ShowOneTab(OutputTab::Errors);
        const size_t found = FindDiagnostic(lines_, *current_, move);
        ScrollIntoView(static_cast<int>(found));
        // FindDiagnostic returns the current row when there is no other; that row is scrolled into
        // view, but its source is not selected again.
        if (found != *current_) GotoErrorSource(found);
    }

private:
    static bool IsFlagged(const ErrorLine& line) { return line.kind != LineKind::Plain; }

    void PaintRow(int row, RowPainter& painter) const override {
        // An empty current_ equals no row, so nothing is highlighted then.
        if (current_ == static_cast<size_t>(row)) {
            painter.Draw(lines_[row].text, kSelectedRowColors);
        } else {
            DrawErrorLine(lines_[row].text, painter);
        }
    }

    void OnDoubleClick(int row) override {
        if (!current_) return;
        // A click may fall below the last line. The cast also turns a negative row into a huge
        // one, which fails the same test.
        if (static_cast<size_t>(row) < lines_.size() && IsFlagged(lines_[row])) {
            GotoErrorSource(row);
        } else {
            VurlWarning("Not An Error Line");
        }
    }

    void GotoErrorSource(size_t row) {
        current_ = row;
        // Changes the stored text, so it comes before the repaint that draws it.
        lines_.LowerCaseFile(row);
        ScrollIntoView(static_cast<int>(row));
        Repaint(Handle());
        // A complaint that names no source file still becomes the current row, but no source is
        // selected.
        if (const auto position = ParseDiagnostic(lines_[row].text)) SelectInSource(*position);
    }

    ErrorLines lines_;
    std::optional<size_t> current_;  // nothing when no line counts
};

HWND CreateErrorWindow(HWND parent, const RECT& rect) {
    return RowPane::Create(std::make_unique<ErrorWindow>(), kErrorClass, "ERRORS", parent, rect);
}

void ShowCountsInBar(ErrorCounts counts) {
    ErrorsInBar(counts.errors != 0, counts.warnings != 0);
}

void OpenErrorsTab(ErrorLines lines) {
    // Must be asked before the tab is created, so that focus moves to a new window but not to one
    // already open.
    const bool isNew = !ErrorWindow::Current();
    CreateTabbedUser(OutputTab::Errors);
    ErrorWindow* window = ErrorWindow::Current();
    if (!window) return;
    if (isNew) SetFocus(window->Handle());
    // Counted before the lines are moved away.
    const ErrorCounts counts = CountErrors(lines);
    window->Show(std::move(lines));
    if (counts.Any()) ShowCountsInBar(counts);
}

}  // namespace

bool RegisterErrorClass() {
    SetPaneMaker(OutputTab::Errors, CreateErrorWindow);
    return RowPane::RegisterPaneClass(kErrorClass, AppIcon(Icon::ErrorFile));
}

bool ErrorFileHasErrors() {
    bool found = false;
    ForEachPartOfErrorFile(0, [&](std::string_view part) {
        // Reading stops at the first hit, so a later part cannot overwrite it.
        found = HasDiagnostics(part);
        return !found;
    });
    return found;
}

ToolErrors ErrorsWrittenAfter(std::uint64_t size) {
    ToolErrors written;
    ForEachPartOfErrorFile(size, [&](std::string_view part) {
        // Without an error, the last part decides whether the output ends its line. If nothing was
        // written, the defaults stand: no error, and a whole line.
        written = ToolErrorsOf(part);
        return !written.hasError;
    });
    return written;
}

void ReportBuildErrors() {
    // The lines shown before go first, since the file may be large.
    ClearErrors();
    ErrorLines lines = LoadErrorFile();
    const ErrorCounts counts = CountErrors(lines);
    const std::string summary = ErrorSummary(counts);

    // With the option on, the tab opens by itself if anything counts. Otherwise an open window is
    // refilled, and without one the user is asked.
    if (IsOn(Option::AutoErrorsToggle)) {
        if (counts.Any()) OpenErrorsTab(std::move(lines));
    } else if (ErrorWindow* window = ErrorWindow::Current()) {
        window->Show(std::move(lines));
        ShowCountsInBar(counts);
    } else if (VurlQuestion("Errors", summary, "\n\nDo you Want to Display Errors ?")) {
        OpenErrorsTab(std::move(lines));
    }
    ErrorStatus(summary);
}

void ClearErrors() {
    if (ErrorWindow* window = ErrorWindow::Current()) window->Show({});
    ErrorsInBar(false, false);
    ErrorStatus("No Errors");
}

void ShowBuildStopped() {
    ErrorStatus(ErrorSummary(CountErrorFile()));
}

void ShowErrorPane() {
    OpenErrorsTab(LoadErrorFile());
}

void ErrorNavigate(ErrorMove move) {
    if (ErrorWindow* window = ErrorWindow::Current()) window->Move(move);
}

}  // namespace vurl
