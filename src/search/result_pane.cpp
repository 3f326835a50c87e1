/*
 * Makes the panes for the three tabs of results and shows a search's rows in them.
 * RegisterResultPanes has to come first, as it gives the output pane the means to build each one.
 * ShowResults then hands the rows over to the pane, which owns them and asks for them one at a
 * time as it paints. A double click on a row other than a heading leads to its file, and for a
 * match selects the text.
 */
#include "search/result_pane.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/paths.h"
#include "base/win/files.h"
#include "base/win/window.h"
#include "editor/edit_files.h"
#include "editor/edit_tabs.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/row_pane.h"

namespace vurl {
namespace {

constexpr std::pair<OutputTab, const char*> kPaneClasses[] = {
    {OutputTab::SearchInProject, "FINDSRCWIN"},
    {OutputTab::FileGrep, "GREPSRCWIN"},
    {OutputTab::FileFind, "FILEFINDWIN"},
};

constexpr RowColors kHeadingColors{kRed, kWhite};
constexpr RowColors kMatchColors{kWhite, kBlue};

void GotoSearchMatch(std::string_view path, const ResultRow& row) {
    const EditRecord* edit = VurlFileGet(path);
    if (!edit) {
        VurlWarning(CatStrings("Can't Locate File: ", path));
        return;
    }
    SetActiveEdit(*edit);
    if (row.kind != ResultRow::Kind::Match) return;

    // The text may have lost lines since it was searched.
    const ScintillaControl control = edit->control;
    // Line numbers in a row count from 1, hence the - 1. Row 500 of a text cut to 20 lines is held
    // to 20, and both ends of the selection are then held to the text's length.
    const Position start =
        control.LineStart(std::min(row.lineNumber - 1, control.LineCount())) + row.match.column;
    control.Select({std::min(start, control.Length()), std::min(start + row.match.length, control.Length())});
}

class ResultPane final : public RowPane {
public:
    void Show(SearchResults results) {
        results_ = std::move(results);
        directory_ = CurrentDirectory();
        // The index belongs to the rows just replaced.
        selected_.reset();
        SetExtent(results_.RowCount(), results_.WidestRow(TabWidth()));
        UpdateWindow(Handle());
    }

private:
    void PaintRow(int index, RowPainter& painter) const override {
        const ResultRow row = results_.Row(index);
        if (index == selected_) {
            painter.Draw(row.prefix, kSelectedRowColors);
            painter.Draw(row.text, kSelectedRowColors);
        } else if (row.kind == ResultRow::Kind::Heading) {
            painter.Draw(row.text, kHeadingColors);
        } else {
            // With "int foo;" and a match at column 4 of length 3, the pieces are "int ", "foo" in
            // the match's colors, and ";". A path row has a match of column 0 and length 0, so its
            // whole text comes out in the last piece.
            painter.Draw(row.prefix);
            painter.Draw(row.text.substr(0, row.match.column));
            painter.Draw(row.text.substr(row.match.column, row.match.length), kMatchColors);
            painter.Draw(row.text.substr(row.match.column + row.match.length));
        }
    }

    void OnDoubleClick(int index) override {
        if (index >= results_.RowCount() || results_.Row(index).kind == ResultRow::Kind::Heading) return;
        selected_ = index;
        Repaint(Handle());
        const ResultRow row = results_.Row(index);
        GotoSearchMatch(PathFromHere(row.path), row);
    }

    // The rows outlast a change of project, after which a relative path would lead to another file.
    std::string PathFromHere(std::string_view path) const {
        return directory_ == CurrentDirectory() ? std::string{path} : FullPath(directory_, path);
    }

    SearchResults results_;
    std::string directory_;  // the current one when the search ran
    std::optional<int> selected_;
};

}  // namespace

bool RegisterResultPanes() {
    for (const auto& [tab, className] : kPaneClasses) {
        if (!RowPane::RegisterPaneClass(className)) return false;
        // The maker is called after this loop has ended, so it keeps its own copy of the pointer,
        // which leads to a string literal.
        SetPaneMaker(tab, [name = className](HWND parent, const RECT& rect) {
            return RowPane::Create(std::make_unique<ResultPane>(), name, "", parent, rect);
        });
    }
    return true;
}

void ShowResults(OutputTab tab, SearchResults results) {
    CreateTabbedUser(tab);
    if (RowPane* pane = RowPane::FromWindow(OutputPaneWindow(tab))) {
        // The cast is right only for the tabs in kPaneClasses, whose makers build a ResultPane; no
        // other tab may be passed in.
        static_cast<ResultPane*>(pane)->Show(std::move(results));
    }
}

}  // namespace vurl
