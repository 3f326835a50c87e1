#include "search/matcher.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace vurl {
namespace {

constexpr int kNoMatch = -1;
constexpr int kGaveUp = -2;
constexpr size_t kLongestKey = 32;
constexpr size_t kNoOffset = std::string_view::npos;
// Trying the key's columns one by one may be given this many times the steps of the table.
constexpr std::int64_t kStepsPerCell = 2;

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

Atoms ChooseKey(Atoms atoms) {
    Atoms best = atoms.first(0);
    for (auto start = atoms.begin(); start != atoms.end();) {
        const Atoms stretch{start, std::find_if_not(start, atoms.end(), MayBeInKey)};
        const Atoms key = stretch.first(std::min(stretch.size(), kLongestKey));
        if (Rarity(key) > Rarity(best)) best = key;
        start += std::max<size_t>(stretch.size(), 1);
    }
    return best;
}

bool Repeats(const PatternAtom& atom) {
    return atom.repeats;
}

}  // namespace

Matcher::Matcher(SearchPattern pattern) : pattern_(std::move(pattern)), ends_(pattern_.atoms.size() + 1) {
    const Atoms atoms = pattern_.atoms;
    key_ = ChooseKey(atoms);
    const size_t keyStart = key_.data() - atoms.data();
    keyOffset_ = std::ranges::none_of(atoms.first(keyStart), Repeats) ? keyStart : kNoOffset;
    if (key_.empty()) return;

    // Horspool's rule, with a class at each place of the key.
    keyShifts_.fill(static_cast<std::uint8_t>(key_.size()));
    for (size_t n = 0; n + 1 < key_.size(); ++n) {
        for (size_t c = 0; c < keyShifts_.size(); ++c) {
            if (key_[n].characters[c]) keyShifts_[c] = static_cast<std::uint8_t>(key_.size() - 1 - n);
        }
    }
    for (size_t c = 0; c < keySkips_.size(); ++c)
        keySkips_[c] = key_.back().characters[c] ? 0 : keyShifts_[c];
}

size_t Matcher::FindKey(std::string_view text, size_t from) const {
    const auto at = [&text](size_t offset) { return static_cast<unsigned char>(text[offset]); };
    const size_t size = text.size();
    for (size_t last = from + key_.size() - 1; last < size; last += keyShifts_[at(last)]) {
        while (const size_t skip = keySkips_[at(last)]) {
            last += skip;
            if (last >= size) return text.npos;
        }
        const size_t start = last + 1 - key_.size();
        size_t n = 0;
        while (n + 1 < key_.size() && key_[n].Accepts(text[start + n])) ++n;
        if (n + 1 == key_.size()) return start;
    }
    return text.npos;
}

size_t Matcher::FindCandidate(std::string_view text) const {
    if (key_.empty()) return text.empty() ? text.npos : 0;
    return FindKey(text, 0);
}

std::span<const Match> Matcher::MatchLine(std::string_view line) {
    matches_.clear();
    if (key_.empty() || keyOffset_ == kNoOffset || !MatchAtKeys(line)) MatchEveryColumn(line);
    return matches_;
}

bool Matcher::MatchAtKeys(std::string_view line) {
    line_ = line;
    stepsLeft_ = kStepsPerCell * static_cast<std::int64_t>(ends_.size()) * (line.size() + 1);
    for (size_t at = FindKey(line, keyOffset_); at != line.npos; at = FindKey(line, at + 1)) {
        const int column = static_cast<int>(at - keyOffset_);
        if (pattern_.atLineStart && column > 0) break;
        const int end = MatchFrom(0, column);
        if (end == kGaveUp) {
            matches_.clear();
            return false;
        }
        if (end > column) matches_.push_back({column, end - column});
    }
    return true;
}

// As the definition has it: a run takes all it can, then gives back one character at a time until
// the rest matches.
int Matcher::MatchFrom(size_t atom, int column) {
    const Atoms atoms = pattern_.atoms;
    const int length = static_cast<int>(line_.size());
    for (; atom < atoms.size(); ++atom) {
        if (--stepsLeft_ < 0) return kGaveUp;
        if (!atoms[atom].repeats) {
            if (column == length || !atoms[atom].Accepts(line_[column])) return kNoMatch;
            ++column;
            continue;
        }
        int end = column;
        while (end < length && atoms[atom].Accepts(line_[end])) ++end;
        stepsLeft_ -= end - column;
        for (; end >= column; --end) {
            const int rest = MatchFrom(atom + 1, end);
            if (rest != kNoMatch) return rest;
        }
        return kNoMatch;
    }
    const bool atEnd = column == length || line_[column] == '\n';
    return !pattern_.atLineEnd || atEnd ? column : kNoMatch;
}

// The line is read backwards. At each column, ends_[n] is where a match of the atoms from n on ends
// when it starts there, and that follows from what held one column to the right.
void Matcher::MatchEveryColumn(std::string_view line) {
    const Atoms atoms = pattern_.atoms;
    const int length = static_cast<int>(line.size());
    ends_.back() = length;
    for (size_t n = atoms.size(); n-- > 0;) ends_[n] = atoms[n].repeats ? ends_[n + 1] : kNoMatch;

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
}

}  // namespace vurl
