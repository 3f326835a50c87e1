#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/matcher.h"

namespace vurl {

// One row of a result pane. Its texts point into the results.
struct ResultRow {
    enum class Kind { Heading, Match, Path };

    Kind kind;
    std::string_view prefix;  // the line's number, in a row that shows a match
    std::string_view text;
    std::string_view path;
    int lineNumber;  // from 1
    Match match;     // within the text
};

// What a search has found. A line is kept once, however many rows show it.
class SearchResults {
public:
    // The matches that follow lie in this file.
    void AddHeading(std::string_view path, std::string_view remark);
    // One row for each match.
    void AddMatches(int lineNumber, std::string_view line, std::span<const Match> matches);
    void AddPath(std::string_view path);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    ResultRow Row(int index) const;
    // In display columns.
    int WidestRow(int tabWidth) const;

private:
    struct Line {
        ResultRow::Kind kind;
        std::string text;  // with its prefix
        size_t prefixLength;
        size_t path;
        int number;
    };

    struct Entry {
        size_t line;
        Match match;
    };

    void AddFileRow(ResultRow::Kind kind, std::string_view text, std::string_view path);

    std::vector<std::string> paths_;
    std::vector<Line> lines_;
    std::vector<Entry> rows_;
};

}  // namespace vurl
