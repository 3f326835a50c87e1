#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "search/pattern.h"

namespace vurl {

struct Match {
    int column;  // from 0
    int length;

    bool operator==(const Match&) const = default;
};

// Runs a pattern. A line costs at most a small multiple of its length times the pattern's.
class Matcher {
public:
    explicit Matcher(SearchPattern pattern);

    // The offset of a character in the first line of the text that may match, or npos.
    size_t FindCandidate(std::string_view text) const;

    // The match at each column that has one and where it is not empty, from left to right; they
    // may overlap. The line ends with its '\n', if it has one. The result lasts until the next call.
    std::span<const Match> MatchLine(std::string_view line);

private:
    // Where the key begins at `from` or later, or npos.
    size_t FindKey(std::string_view text, size_t from) const;
    // Tries the columns where the key puts a match; false when that would cost more than the table.
    bool MatchAtKeys(std::string_view line);
    int MatchFrom(size_t atom, int column);
    void MatchEveryColumn(std::string_view line);

    SearchPattern pattern_;
    // The key is a stretch of atoms that every match holds. When only single characters come before
    // it, a match starts a known number of columns before the key.
    std::span<const PatternAtom> key_;
    size_t keyOffset_;
    // How far the key may move on when the character under its last atom is this one: at once,
    // where that atom refuses the character, and after a try, where it accepts it.
    std::array<std::uint8_t, 256> keySkips_{};
    std::array<std::uint8_t, 256> keyShifts_{};

    std::string_view line_;
    std::int64_t stepsLeft_ = 0;
    std::vector<int> ends_;
    std::vector<Match> matches_;
};

}  // namespace vurl
