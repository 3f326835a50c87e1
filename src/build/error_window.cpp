#include "build/error_window.h"

#include <algorithm>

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

ErrorLines LoadErrorFile() {
    return ParseErrorFile(ReadErrorFile());
}

void SelectInSource(const SourcePosition& position) {
    const EditRecord* edit = VurlFileGet(position.file);
    if (!edit) {
        VurlWarning("Can't Locate File: " + position.file);
        return;
    }
    const bool hasLine = position.line >= 1 && position.line <= edit->control.LineCount();
    const TextRange line = edit->control.Line(hasLine ? position.line - 1 : 0);
    const Position start = std::min(line.start + position.column, line.end);
    edit->control.Select({start, std::min(start + position.length, line.end)});
    SetActiveEdit(*edit);
}

void DrawErrorLine(std::string_view text, RowPainter& painter) {
    while (!text.empty()) {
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

class ErrorWindow final : public RowPane {
public:
    ~ErrorWindow() override { ErrorsInBar(false, false); }

    // Null while there is no output pane.
    static ErrorWindow* Current() {
        return static_cast<ErrorWindow*>(FromWindow(OutputPaneWindow(OutputTab::Errors)));
    }

    // Goes to the source of the first line that counts.
    void Show(ErrorLines lines) {
        lines_ = std::move(lines);
        current_.reset();
        int widest = 0;
        for (const ErrorLine& line : lines_) widest = std::max(widest, DisplayWidth(line.text, TabWidth()));
        SetExtent(static_cast<int>(lines_.size()), widest);

        const auto first = std::ranges::find_if(lines_, IsFlagged);
        if (first != lines_.end()) GotoErrorSource(first - lines_.begin());
    }

    void Move(ErrorMove move) {
        if (!current_) return;
        ShowOneTab(OutputTab::Errors);
        const size_t found = FindDiagnostic(lines_, *current_, move);
        ScrollIntoView(static_cast<int>(found));
        if (found != *current_) GotoErrorSource(found);
    }

private:
    static bool IsFlagged(const ErrorLine& line) { return line.kind != LineKind::Plain; }

    void PaintRow(int row, RowPainter& painter) const override {
        if (current_ == static_cast<size_t>(row)) {
            painter.Draw(lines_[row].text, kSelectedRowColors);
        } else {
            DrawErrorLine(lines_[row].text, painter);
        }
    }

    void OnDoubleClick(int row) override {
        if (!current_) return;
        if (static_cast<size_t>(row) < lines_.size() && IsFlagged(lines_[row])) {
            GotoErrorSource(row);
        } else {
            VurlWarning("Not An Error Line");
        }
    }

    void GotoErrorSource(size_t row) {
        current_ = row;
        std::string& text = lines_[row].text;
        text = WithLowerCaseFile(text);
        ScrollIntoView(static_cast<int>(row));
        Repaint(Handle());
        if (const auto position = ParseDiagnostic(text)) SelectInSource(*position);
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
    const bool isNew = !ErrorWindow::Current();
    CreateTabbedUser(OutputTab::Errors);
    ErrorWindow* window = ErrorWindow::Current();
    if (!window) return;
    if (isNew) SetFocus(window->Handle());
    const ErrorCounts counts = CountErrors(lines);
    window->Show(std::move(lines));
    if (counts.Any()) ShowCountsInBar(counts);
}

}  // namespace

bool RegisterErrorClass() {
    SetPaneMaker(OutputTab::Errors, CreateErrorWindow);
    return RowPane::RegisterPaneClass(kErrorClass, AppIcon(Icon::ErrorFile));
}

std::string ReadErrorFile() {
    return ReadWholeFile(kErrorFile).value_or("");
}

bool ErrorFileHasErrors() {
    return HasDiagnostics(ReadErrorFile());
}

void ReportBuildErrors() {
    ErrorLines lines = LoadErrorFile();
    const ErrorCounts counts = CountErrors(lines);
    const std::string summary = ErrorSummary(counts);
    ClearErrors();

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
    ErrorStatus(ErrorSummary(CountErrors(LoadErrorFile())));
}

void ShowErrorPane() {
    OpenErrorsTab(LoadErrorFile());
}

void ErrorNavigate(ErrorMove move) {
    if (ErrorWindow* window = ErrorWindow::Current()) window->Move(move);
}

}  // namespace vurl
