#include "search/matcher.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace vurl {
namespace {

constexpr int kNoMatch = -1;

using Atoms = std::span<const PatternAtom>;

// A line's end is left out, since on the disk it may be two characters.
bool MayBeInKey(const PatternAtom& atom) {
    return !atom.repeats && !atom.Accepts('\n');
}

// The fewer characters the atoms accept, the higher.
int Rarity(Atoms atoms) {
    int rarity = 0;
    for (const PatternAtom& atom : atoms) rarity += std::bit_width(256 / (atom.characters.count() + 1));
    return rarity;
}

Atoms ChooseKey(Atoms atoms, size_t longest) {
    Atoms best;
    for (auto start = atoms.begin(); start != atoms.end();) {
        const Atoms stretch{start, std::find_if_not(start, atoms.end(), MayBeInKey)};
        const Atoms key = stretch.first(std::min(stretch.size(), longest));
        if (Rarity(key) > Rarity(best)) best = key;
        start += std::max<size_t>(stretch.size(), 1);
    }
    return best;
}

}  // namespace

Matcher::Matcher(SearchPattern pattern) : pattern_(std::move(pattern)), ends_(pattern_.atoms.size() + 1) {
    const Atoms key = ChooseKey(pattern_.atoms, std::numeric_limits<KeyBits>::digits);
    keyLength_ = key.size();
    for (size_t c = 0; c < keyMisses_.size(); ++c) {
        for (size_t n = 0; n < key.size(); ++n) keyMisses_[c] |= KeyBits{!key[n].characters[c]} << n;
    }
}

// Shift-or: bit n of the state is clear while the last n + 1 characters are the key's first.
size_t Matcher::FindCandidate(std::string_view text) const {
    if (keyLength_ == 0) return text.empty() ? text.npos : 0;
    const KeyBits whole = KeyBits{1} << (keyLength_ - 1);
    KeyBits state = ~KeyBits{0};
    for (size_t offset = 0; offset < text.size(); ++offset) {
        state = state << 1 | keyMisses_[static_cast<unsigned char>(text[offset])];
        if (!(state & whole)) return offset;
    }
    return text.npos;
}

// The line is read backwards. At each column, ends_[n] is where a match of the atoms from n on ends
// when it starts there, and that follows from what held one column to the right.
std::span<const Match> Matcher::MatchLine(std::string_view line) {
    const Atoms atoms = pattern_.atoms;
    const int length = static_cast<int>(line.size());
    ends_.back() = length;
    for (size_t n = atoms.size(); n-- > 0;) ends_[n] = atoms[n].repeats ? ends_[n + 1] : kNoMatch;

    matches_.clear();
    for (int column = length - 1; column >= 0; --column) {
        const char c = line[column];
        int restFromNext = std::exchange(ends_.back(), !pattern_.atLineEnd || c == '\n' ? column : kNoMatch);
        for (size_t n = atoms.size(); n-- > 0;) {
            const int taking = !atoms[n].Accepts(c) ? kNoMatch : atoms[n].repeats ? ends_[n] : restFromNext;
            const int end = taking == kNoMatch && atoms[n].repeats ? ends_[n + 1] : taking;
            restFromNext = std::exchange(ends_[n], end);
        }
        if (ends_.front() > column && (column == 0 || !pattern_.atLineStart)) {
            matches_.push_back({column, ends_.front() - column});
        }
    }
    std::ranges::reverse(matches_);
    return matches_;
}

}  // namespace vurl
