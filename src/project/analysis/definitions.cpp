/*
 * Turns a name into a place in an editor: the project's analysis is brought up to date, the name
 * is looked up in it, and the file found is opened with the name selected. When AskRebuildDataBase
 * gives no count, neither analysis nor lookup takes place, so the name counts as unknown and no
 * editor is opened.
 */
#include "project/analysis/definitions.h"

#include <algorithm>

#include "editor/edit_files.h"
#include "editor/edit_tabs.h"
#include "frame/message_boxes.h"
#include "project/analysis/analysis.h"
#include "project/analysis/symbol_lookup.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

std::optional<FoundSymbol> AnalyzeAndFind(std::string_view name) {
    const std::optional<int> count = AskRebuildDataBase();
    if (!count) return std::nullopt;
    AnalyzeProjectIfOpen(*count, AnalysisMode::Build);
    return FindSymbolNamed(CurrentProject(), name);
}

}  // namespace

void ShowDefinition(const Symbol& symbol, std::string_view path, std::string_view title) {
    const EditRecord* edit = OpenEditFile(title, path);
    if (!edit) return VurlMultError("Can't Access File: ", path);

    // The text may have changed since it was analyzed.
    const ScintillaControl control = edit->control;
    const int line = std::clamp(symbol.line, 1, control.LineCount());
    const Position start = control.LineStart(line - 1);
    ScrollEditToLine(*edit, line);
    // The search runs on to the end of the text, so a name that has moved down is still found.
    // Without a match, the selection is empty and stands at the line's start.
    control.Select(
        control.Find(symbol.name, start, control.Length(), false).value_or(TextRange{start, start}));
}

bool IsKnownSymbol(std::string_view name) {
    return AnalyzeAndFind(name).has_value();
}

void GotoSymbolDefinition(std::string_view name) {
    if (const auto found = AnalyzeAndFind(name)) {
        const std::string& otherFile = found->symbol.otherFile;
        ShowDefinition(found->symbol, found->Path(), otherFile.empty() ? found->file.displayName : otherFile);
    }
}

}  // namespace vurl
