#include "build/linkfile/link_lines.h"

#include "build/linkfile/chip_file.h"
#include "build/linkfile/segment_definition.h"
#include "build/linkfile/symbol_definition.h"
#include "tests/fuzz/fuzz.h"

namespace vurl {

void Fuzz(std::string_view input) {
    StringList lines;
    for (const std::string_view line : SplitLines(input)) lines.emplace_back(line);
    for (const auto list : {SegmentInputs, SegmentNamesAndSections, SegmentSpaces, SymbolNames}) list(lines);
    if (const StringList chips = ChipNames(input); !chips.empty())
        ChipLinkFile(input, chips.back(), "c:\\lib");

    for (const std::string_view line : SplitLines(input)) {
        if (line.size() < kSegmentKeyword.size()) continue;
        const ArgumentRange range = FindArguments(line, kSegmentKeyword.size());
        Require(range.begin <= range.end && range.end <= line.size(), "only the clicked line is rewritten");

        const std::string_view arguments = line.substr(range.begin, range.end - range.begin);
        IncludedGroupName(arguments);
        // What a dialog writes back unchanged is read as it was meant.
        if (const auto symbol = ParseSymbol(arguments)) {
            const std::string written = ComposeSymbol(*symbol);
            Require(ParseSymbol(written) == symbol, "a symbol is read back as it was written");
        }
        // A word that begins with one kind of quote and holds the other has no written form. The
        // dialog writes no segment without an input.
        const bool quotable = !Contains(arguments, "'") || !Contains(arguments, "\"");
        if (const auto segment = ParseSegment(arguments); segment && quotable && !segment->input.empty()) {
            const std::string written = ComposeSegment(*segment);
            const auto again = ParseSegment(written);
            Require(again && ComposeSegment(*again) == written, "a segment is read back as it was written");
        }
    }
}

}  // namespace vurl
