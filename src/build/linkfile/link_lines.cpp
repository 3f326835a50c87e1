/*
 * Cuts link command lines into the pieces that the dialogs need. ArgumentsOf picks the lines that
 * begin with a keyword, without their comments, and the list functions take the first word, the
 * words behind an option or the text before a '=' from what is left. Views into the caller's lines
 * serve while collecting; the lists returned hold copies. FindArguments and IncludedGroupName work
 * on a single line instead.
 */
#include "build/linkfile/link_lines.h"

#include <algorithm>

namespace vurl {
namespace {

constexpr std::string_view kInputSections[] = {".text",  ".data",  ".bss",   ".bsct",
                                               ".ubsct", ".const", ".share", ".bit"};
constexpr std::string_view kSymbolSections[] = {".text", ".data", ".bss", ".bsct", ".ubsct", ".bit"};

// Bytes above 127 count as part of a word. The cast is needed where char is signed: such a byte
// would be negative and fail the comparison.
bool IsWordCharacter(char c) {
    const char letter = LowerCase(c);
    return IsDigit(c) || (letter >= 'a' && letter <= 'z') || c == '_' || static_cast<unsigned char>(c) > 127;
}

std::string_view FirstWord(std::string_view text) {
    text = NonBlank(text);
    return {text.begin(), std::ranges::find_if(text, IsBlankOrControl)};
}

// What follows the keyword on each line that begins with it.
std::vector<std::string_view> ArgumentsOf(const StringList& lines, std::string_view keyword) {
    std::vector<std::string_view> arguments;
    for (const std::string_view line : lines) {
        // The comment is cut off before the keyword is looked for, so a "+seg" behind a '#' gives
        // nothing.
        const std::string_view command = NonBlank(line.substr(0, line.find('#')));
        if (command.starts_with(keyword)) arguments.push_back(command.substr(keyword.size()));
    }
    return arguments;
}

StringList SegmentOptionValues(const StringList& lines, std::string_view option) {
    StringList values;
    for (std::string_view rest : ArgumentsOf(lines, kSegmentKeyword)) {
        while (Contains(rest, option)) {
            // Moving past each match ends the loop and lets one line give several values: "-n a -n
            // b" yields "a" and "b".
            rest.remove_prefix(rest.find(option) + option.size());
            values.emplace_back(FirstWord(rest));
        }
    }
    return values;
}

// Every entry begins with the empty word, so that one comes only into an empty list.
void AddUnlessBegun(StringList& entries, std::string_view word) {
    const auto begins = [&](std::string_view entry) {
        // A shorter entry is compared whole and cannot match. With ".text1" in the list ".text" is
        // left out, but with ".text" there ".text1" is still added, so the order of the calls
        // matters.
        return EqualsIgnoringCase(entry.substr(0, word.size()), word);
    };
    if (std::ranges::none_of(entries, begins)) entries.emplace_back(word);
}

}  // namespace

ArgumentRange FindArguments(std::string_view line, size_t keywordEnd) {
    size_t end = std::min(line.find_first_of("#\r\n", keywordEnd), line.size());
    // Trailing blanks are given up only in front of a comment, to keep it apart from new text. In
    // "+seg .text # x" with keywordEnd 4, the '#' is at 11 and the range becomes 5 to 10.
    if (line.substr(end).starts_with('#')) {
        while (end > keywordEnd && IsSpace(line[end - 1])) --end;
    }
    size_t begin = keywordEnd;
    while (begin < end && IsSpace(line[begin])) ++begin;
    // "+seg" gives 4, 4 and true, while "+seg " gives 5, 5 and false, because its blank already
    // separates.
    return {begin, end, begin == end && begin == keywordEnd};
}

std::string_view IncludedGroupName(std::string_view arguments) {
    if (arguments.starts_with('"')) arguments.remove_prefix(1);
    return {arguments.begin(), std::ranges::find_if_not(arguments, IsWordCharacter)};
}

StringList SegmentInputs(const StringList& lines) {
    StringList inputs;
    for (const std::string_view arguments : ArgumentsOf(lines, kSegmentKeyword)) {
        AddUnlessBegun(inputs, FirstWord(arguments));
    }
    for (const std::string_view section : kInputSections) AddUnlessBegun(inputs, section);
    return inputs;
}

StringList SegmentNames(const StringList& lines) {
    return SegmentOptionValues(lines, "-n");
}

StringList SegmentNamesAndSections(const StringList& lines) {
    StringList names = SegmentNames(lines);
    for (const std::string_view section : kSymbolSections) {
        // Whole names are compared here, unlike in SegmentInputs: a segment ".text1" does not keep
        // ".text" out.
        const auto equals = [&](std::string_view name) { return EqualsIgnoringCase(name, section); };
        if (std::ranges::none_of(names, equals)) names.emplace_back(section);
    }
    return names;
}

StringList SegmentSpaces(const StringList& lines) {
    return SegmentOptionValues(lines, "-s");
}

StringList SymbolNames(const StringList& lines) {
    StringList names;
    for (const std::string_view arguments : ArgumentsOf(lines, kSymbolKeyword)) {
        // Cutting at the '=' first finds the name in "a=1" as well as in "a = 1". Without a '='
        // the whole text is searched for its first word.
        names.emplace_back(FirstWord(arguments.substr(0, arguments.find('='))));
    }
    return names;
}

}  // namespace vurl
