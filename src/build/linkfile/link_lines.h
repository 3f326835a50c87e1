// The lines of a link command file. A comment runs from any '#' to the end of its line.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace vurl {

constexpr std::string_view kSegmentKeyword = "+seg";
constexpr std::string_view kSymbolKeyword = "+def";

// The part of a line that a dialog rewrites, as offsets into the line.
struct ArgumentRange {
    size_t begin;
    size_t end;
    bool touchesKeyword;  // empty and right after the keyword: what is put there needs a blank in front
};

// From the first word after the keyword to the line's end, or to the blanks before its comment.
ArgumentRange FindArguments(std::string_view line, size_t keywordEnd);

// The group that the arguments of a "+inc" line name: the word characters that they begin with.
std::string_view IncludedGroupName(std::string_view arguments);

// What the dialogs offer in their lists, from every line of the file in its order: the lines as its
// editor holds them, without their ends. An input is left out when an entry begins with it, and the
// standard sections come after them. An option, a "+seg" or a "+def" without a word after it gives
// an empty entry; for an input, that is only ever the first.
StringList SegmentInputs(const StringList& lines);
StringList SegmentNames(const StringList& lines);
StringList SegmentNamesAndSections(const StringList& lines);
StringList SegmentSpaces(const StringList& lines);
StringList SymbolNames(const StringList& lines);

}  // namespace vurl
