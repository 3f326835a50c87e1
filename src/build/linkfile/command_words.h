// The words and options of one command of a link file.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace vurl {

// The words up to one that begins with '#'. A word in single or double quotes may hold blanks, and
// loses its quotes. Nothing when a quote is not closed.
std::optional<StringList> SplitArgs(std::string_view text);

// The words from the one of that index on, as they are written: quotes and the blanks between them
// stay, the comment does not.
std::string_view ArgsFrom(std::string_view text, size_t index);

struct ParsedOption {
    size_t pattern;    // the index of the pattern that matched
    std::string text;  // the value of a '*' or '?' pattern
    int number = 0;    // the value of a '#' pattern
};

struct ParsedOptions {
    std::vector<ParsedOption> options;  // in the order written
    size_t optionWords = 0;             // the words of the options and their values, without a "--"
};

// Reads the options at the front of the words; several may share a word, as in -vn3. A pattern is
// the option's letters, then '*' for a text, '#' for a number or '?' for one character, and a help
// text after a blank. The first pattern that fits is taken.
// Nothing for an unknown option, a missing value, a malformed number or a blank for a character.
std::optional<ParsedOptions> ParseOptions(std::span<const std::string> words,
                                          std::span<const std::string_view> patterns);

}  // namespace vurl
