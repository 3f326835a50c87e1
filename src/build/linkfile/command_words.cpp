/*
 * Splits the text of a link file command into words and reads the options at their front.
 * SplitArgs and ArgsFrom share one scanner, ForEachArg, so their word indexes agree: the
 * optionWords count of ParseOptions helps to find where the operands start in the text as written.
 * A "--" is left out of that count. Words and options are consumed by shrinking views, with no
 * copy of the text.
 */
#include "build/linkfile/command_words.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"

namespace vurl {
namespace {

constexpr char kTextCode = '*';
constexpr char kNumberCode = '#';
constexpr char kCharacterCode = '?';

// The letters end at a code or a blank: "n# lines" gives "n". Without either, the whole pattern is
// letters.
std::string_view LettersOf(std::string_view pattern) {
    return pattern.substr(0, pattern.find_first_of("*#? \t"));
}

// A lone "-" counts as an operand and ends the options, while "--" passes here and is handled by
// ParseOptions.
bool IsOption(std::string_view word) {
    return word != "-" && (word.starts_with('-') || word.starts_with('+'));
}

// The span must not be empty. The view stays valid after the span shrinks, because it points into
// the string itself.
std::string_view TakeWord(std::span<const std::string>& words) {
    const std::string_view word = words.front();
    words = words.subspan(1);
    return word;
}

// Takes one option from the front of a word, and the next word when that is its value.
std::optional<ParsedOption> TakeOption(std::string_view& word, std::span<const std::string>& following,
                                       std::span<const std::string_view> patterns) {
    // The first match wins, so a pattern whose letters begin another's must stand after it, or the
    // longer one is not reached.
    const auto pattern =
        std::ranges::find_if(patterns, [&](auto each) { return word.starts_with(LettersOf(each)); });
    if (pattern == patterns.end()) return std::nullopt;
    const size_t letters = LettersOf(*pattern).size();
    const std::string_view code = pattern->substr(letters);
    word.remove_prefix(letters);

    ParsedOption option{.pattern = static_cast<size_t>(pattern - patterns.begin())};
    if (code.starts_with(kCharacterCode)) {
        option.text = word.substr(0, 1);
        word.remove_prefix(option.text.size());
        // Only quotes can give a blank there, and no line written back could give it again.
        if (!option.text.empty() && IsBlankOrControl(option.text.front())) return std::nullopt;
    } else if (code.starts_with(kTextCode) || code.starts_with(kNumberCode)) {
        if (word.empty() && following.empty()) return std::nullopt;
        // The rest of the word is the value if there is any, and emptying the word ends the
        // caller's loop over it. Otherwise the next word is consumed, even one that begins with
        // '-'.
        option.text = word.empty() ? TakeWord(following) : std::exchange(word, {});
    }
    if (code.starts_with(kNumberCode)) {
        const ParsedNumber number = ParseLong(option.text, kAutomaticRadix);
        // The number must fill the whole value: "3x" is refused, not read as 3.
        if (number.length != option.text.size()) return std::nullopt;
        option.number = number.value;
    }
    return option;
}

// Calls found(word, written) for each word, where written is the word as it stands in the text,
// quotes included. False when a quote is not closed.
template <typename Found>
bool ForEachArg(std::string_view text, Found found) {
    // A '#' is a comment only where a word would begin; inside a word, as in a#b, or inside quotes
    // it is plain text.
    for (text = Trim(text); !text.empty() && !text.starts_with('#'); text = Trim(text)) {
        size_t length = 0;
        std::string_view word;
        if (text.starts_with('"') || text.starts_with('\'')) {
            const size_t closing = text.find(text.front(), 1);
            if (closing == text.npos) return false;
            word = text.substr(1, closing - 1);
            // Counts both quotes. The word ends at the closing one, so "a"b gives the two words a
            // and b.
            length = closing + 1;
        } else {
            length = static_cast<size_t>(std::ranges::find_if(text, IsSpace) - text.begin());
            word = text.substr(0, length);
        }
        found(word, text.substr(0, length));
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace

std::optional<StringList> SplitArgs(std::string_view text) {
    StringList words;
    if (!ForEachArg(text, [&](std::string_view word, std::string_view) { words.emplace_back(word); }))
        return std::nullopt;
    return words;
}

// The pointers lie in the text itself, so the result is a view of it and lives no longer than it
// does. It is empty when there are too few words.
std::string_view ArgsFrom(std::string_view text, size_t index) {
    const char* begin = nullptr;
    const char* end = nullptr;
    size_t count = 0;
    ForEachArg(text, [&](std::string_view, std::string_view written) {
        if (count++ == index) begin = written.data();
        end = written.data() + written.size();
    });
    return begin ? std::string_view{begin, static_cast<size_t>(end - begin)} : std::string_view{};
}

std::optional<ParsedOptions> ParseOptions(std::span<const std::string> words,
                                          std::span<const std::string_view> patterns) {
    ParsedOptions result;
    const size_t count = words.size();
    while (!words.empty() && IsOption(words.front())) {
        std::string_view word = TakeWord(words);
        if (word == "--") break;
        // A '+' is left on the word, so a pattern for such an option must have the '+' among its
        // letters.
        if (word.starts_with('-')) word.remove_prefix(1);
        while (!word.empty()) {
            const auto option = TakeOption(word, words, patterns);
            if (!option) return std::nullopt;
            result.options.push_back(*option);
        }
        // For -v -n 3 x, with the patterns "v" and "n#", four words less the one left give 3.
        result.optionWords = count - words.size();
    }
    return result;
}

}  // namespace vurl
