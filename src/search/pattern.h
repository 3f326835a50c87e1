// The syntax of a search string:
//
//     ?       any character                *       any run of characters
//     [a-z]   one of a class               [!a-z]  one that is not
//     X^      zero or more X               \( \)   a group, which must be closed
//     ^ ...   at the start of a line       ... $   at the end of a line
//     \t \n \r \b \f \v, \101 in octal, and \X for any other X itself
//
// A string with none of these is plain, and only then can case be ignored.
#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

namespace vurl {

// One character of a match, or a run of them.
struct PatternAtom {
    std::bitset<256> characters;
    bool repeats = false;  // zero or more times, and as often as the rest allows

    bool Accepts(char c) const { return characters[static_cast<unsigned char>(c)]; }
};

struct SearchPattern {
    std::vector<PatternAtom> atoms;
    bool atLineStart = false;
    bool atLineEnd = false;
};

bool IsPattern(std::string_view text);

// Nothing for a pattern whose groups do not pair up, or that is too long.
std::optional<SearchPattern> PatternCompile(std::string_view text, bool ignoreCase = false);

}  // namespace vurl
