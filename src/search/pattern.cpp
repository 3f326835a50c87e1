/*
 * Turns a search string into the atoms and line anchors that a Matcher runs. A string without
 * special characters becomes one atom per character. Any other goes through PatternCompiler, which
 * eats rest_ from the left and appends an atom for each character, class or run. Groups are only
 * counted and leave no atom behind. Along the way the size of a program is added up, and that size
 * and the count of open groups decide at the end whether there is a result.
 */
#include "search/pattern.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace vurl {
namespace {

// A pattern's length is measured as a program of operations, each a byte followed by its operands.
constexpr size_t kLargestProgram = 2048;
// An ordinary character in a pattern adds 2 to this, so 1021 of them just fit: 6 + 2 * 1021 =
// 2048.
constexpr size_t kEmptyProgram = 6;
// Groups from the tenth on have no number to mark, so they take no room.
constexpr int kNumberedGroups = 9;

constexpr std::pair<char, char> kControlEscapes[] = {{'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                                     {'r', '\r'}, {'t', '\t'}, {'v', '\v'}};

void Include(PatternAtom& atom, int c) {
    atom.characters.set(static_cast<unsigned char>(c));
}

// In a range the upper half of the character set comes before the lower.
int RangeBound(char c) {
    const int code = static_cast<unsigned char>(c);
    // Code 224 becomes -32, and the cast in Include brings it back to 224. A range whose bounds
    // are the wrong way round, such as [z-a], adds nothing.
    return code < 128 ? code : code - 256;
}

// On a fresh atom this gives any character but a line's end, which is how '?' and '*' are made.
// The '\n' goes out after the flip, so no negated class can run into the next line.
void Negate(PatternAtom& atom) {
    atom.characters.flip().reset('\n');
}

SearchPattern PlainString(std::string_view text, bool ignoreCase) {
    SearchPattern pattern;
    for (const char c : text) {
        PatternAtom& atom = pattern.atoms.emplace_back();
        Include(atom, ignoreCase ? LowerCase(c) : c);
        Include(atom, ignoreCase ? UpperCase(c) : c);
    }
    return pattern;
}

class PatternCompiler {
public:
    explicit PatternCompiler(std::string_view text) : rest_(text) {}

    std::optional<SearchPattern> Compile() {
        pattern_.atLineStart = Take("^");
        programSize_ += pattern_.atLineStart;
        while (!rest_.empty() && openGroups_ >= 0) CompileNext();
        // A "\)" without its "\(" brings the count to -1, which stops the loop above and is
        // refused here along with groups left open.
        if (openGroups_ != 0 || programSize_ > kLargestProgram) return std::nullopt;
        return std::move(pattern_);
    }

private:
    bool Take(std::string_view word) {
        if (!rest_.starts_with(word)) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    char TakeAny() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    // Needs at least one character in rest_; each caller has made sure of it.
    char TakeLiteral() { return Take("\\") ? PatternEscape() : TakeAny(); }

    // What follows a backslash.
    char PatternEscape() {
        if (rest_.empty()) return '\\';
        if (IsDigit(rest_.front())) {
            int code = 0;
            for (int count = 0; count < 3 && !rest_.empty() && IsDigit(rest_.front()); ++count) {
                code = code * 8 + (TakeAny() - '0');
            }
            // "\101" gives (1 * 8 + 0) * 8 + 1 = 65, an 'A'. The cast keeps the low eight bits of
            // a larger code.
            return static_cast<char>(code);
        }
        const char c = TakeAny();
        const auto escape = std::ranges::find(kControlEscapes, LowerCase(c), &std::pair<char, char>::first);
        return escape == std::end(kControlEscapes) ? c : escape->second;
    }

    // What follows a '['. A class that is not closed ends with the string.
    void PatternClass(PatternAtom& atom) {
        const bool negated = Take("!");
        while (!rest_.empty() && !Take("]")) {
            const int low = RangeBound(TakeLiteral());
            // Take comes last, so the '-' is eaten only when a bound follows it. In "[a-]" it
            // stays, and the next round adds it as a character.
            const bool isRange = rest_.size() > 1 && rest_[1] != ']' && Take("-");
            const int high = isRange ? RangeBound(TakeLiteral()) : low;
            for (int c = low; c <= high; ++c) Include(atom, c);
            programSize_ += isRange ? 3 : 2;
        }
        if (negated) Negate(atom);
    }

    PatternAtom& AddAtom(size_t size) {
        programSize_ += size;
        mayRepeat_ = true;
        return pattern_.atoms.emplace_back();
    }

    void RepeatLastAtom() {
        ++programSize_;
        mayRepeat_ = false;
        pattern_.atoms.back().repeats = true;
    }

    // A group changes nothing about what matches. Each number is given once, except that an
    // unnumbered group gives its number back when it closes.
    void OpenGroup() {
        programSize_ += ++groupsNumbered_ <= kNumberedGroups ? 2 : 0;
        mayRepeat_ = false;
        ++openGroups_;
    }

    void CloseGroup() {
        // The tenth group raises the count to 10 and its close puts it back to 9, so neither adds
        // to the size.
        if (groupsNumbered_ > kNumberedGroups) {
            --groupsNumbered_;
        } else {
            programSize_ += 2;
        }
        mayRepeat_ = false;
        --openGroups_;
    }

    void CompileNext() {
        // Only a '$' that ends the string is an anchor; one further left falls through to the last
        // branch as a literal.
        if (rest_ == "$") {
            pattern_.atLineEnd = Take("$");
            ++programSize_;
        } else if (Take("?")) {
            Negate(AddAtom(1));
        } else if (Take("*")) {
            Negate(AddAtom(1));
            RepeatLastAtom();
        } else if (Take("[")) {
            PatternClass(AddAtom(2));
        } else if (Take("\\(")) {
            OpenGroup();
        } else if (Take("\\)")) {
            CloseGroup();
        } else if (mayRepeat_ && Take("^")) {
            RepeatLastAtom();
        } else if (Take("^")) {
            // Here there is nothing to repeat, so the '^' stands for itself. AddAtom has just
            // allowed a repeat, which must be undone: "a^^^" is a run of 'a' and then two literal
            // '^'.
            Include(AddAtom(2), '^');
            mayRepeat_ = false;
        } else {
            Include(AddAtom(2), TakeLiteral());
        }
    }

    std::string_view rest_;
    SearchPattern pattern_;
    size_t programSize_ = kEmptyProgram;
    int openGroups_ = 0;
    int groupsNumbered_ = 0;
    bool mayRepeat_ = false;
};

}  // namespace

bool IsPattern(std::string_view text) {
    // ']' and '!' are not listed, since they mean something only after a '['.
    return text.find_first_of("$*?[\\^") != text.npos;
}

std::optional<SearchPattern> PatternCompile(std::string_view text, bool ignoreCase) {
    return IsPattern(text) ? PatternCompiler{text}.Compile() : PlainString(text, ignoreCase);
}

}  // namespace vurl
