/*
 * Keeps the findings of a search in three lists that refer to each other by index: a row to its
 * line, a line to its path. Rows stand in the order of the calls, and AddMatches takes the path
 * added last, so a file's heading must come before its matches. Row puts the parts together on
 * demand, as views that a later addition may leave dangling.
 */
#include "search/results.h"

#include <algorithm>

#include "base/text.h"

namespace vurl {

void SearchResults::AddHeading(std::string_view path, std::string_view remark) {
    AddFileRow(ResultRow::Kind::Heading, CatStrings("File: ", path, remark), path);
}

void SearchResults::AddPath(std::string_view path) {
    AddFileRow(ResultRow::Kind::Path, path, path);
}

void SearchResults::AddFileRow(ResultRow::Kind kind, std::string_view text, std::string_view path) {
    // Each size is read before its list grows, so it is the index of the element about to be
    // added.
    rows_.push_back({.line = lines_.size()});
    lines_.push_back({.kind = kind, .text = std::string{text}, .path = paths_.size()});
    paths_.emplace_back(path);
}

void SearchResults::AddMatches(int lineNumber, std::string_view line, std::span<const Match> matches) {
    for (Match match : matches) {
        // In "abc" a match at column 1 that took in the '\n' has length 3, and is cut to 3 - 1 =
        // 2.
        match.length = std::min(match.length, static_cast<int>(line.size()) - match.column);  // less a '\n'
        rows_.push_back({lines_.size(), match});
    }
    const std::string prefix = CatStrings('[', lineNumber, "] ");
    lines_.push_back({.kind = ResultRow::Kind::Match,
                      .text = CatStrings(prefix, line),
                      .prefixLength = prefix.size(),
                      .path = paths_.size() - 1,
                      .number = lineNumber});
}

ResultRow SearchResults::Row(int index) const {
    const Line& line = lines_[rows_[index].line];
    const std::string_view text = line.text;
    return {.kind = line.kind,
            .prefix = text.substr(0, line.prefixLength),
            .text = text.substr(line.prefixLength),
            .path = paths_[line.path],
            .lineNumber = line.number,
            .match = rows_[index].match};
}

int SearchResults::WidestRow(int tabWidth) const {
    int widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, DisplayWidth(line.text, tabWidth));
    return widest;
}

}  // namespace vurl
