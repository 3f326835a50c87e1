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

// Runs a pattern. It never backtracks: a line costs at most its length times the pattern's.
class Matcher {
public:
    explicit Matcher(SearchPattern pattern);

    // The offset of a character in the first line of the text that may match, or npos.
    size_t FindCandidate(std::string_view text) const;

    // The match at each column that has one and where it is not empty, from left to right; they
    // may overlap. The line ends with its '\n', if it has one. The result lasts until the next call.
    std::span<const Match> MatchLine(std::string_view line);

private:
    using KeyBits = std::uint32_t;

    SearchPattern pattern_;
    // The key is a stretch of atoms that every match holds. For each character, bit n is clear when
    // the key's atom n accepts it.
    std::array<KeyBits, 256> keyMisses_{};
    size_t keyLength_ = 0;

    std::vector<int> ends_;
    std::vector<Match> matches_;
};

}  // namespace vurl
