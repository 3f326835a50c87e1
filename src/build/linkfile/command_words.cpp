#include "build/linkfile/command_words.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"

namespace vurl {
namespace {

constexpr char kTextCode = '*';
constexpr char kNumberCode = '#';
constexpr char kCharacterCode = '?';

std::string_view LettersOf(std::string_view pattern) {
    return pattern.substr(0, pattern.find_first_of("*#? \t"));
}

bool IsOption(std::string_view word) {
    return word != "-" && (word.starts_with('-') || word.starts_with('+'));
}

std::string_view TakeWord(std::span<const std::string>& words) {
    const std::string_view word = words.front();
    words = words.subspan(1);
    return word;
}

// Takes one option from the front of a word, and the next word when that is its value.
std::optional<ParsedOption> TakeOption(std::string_view& word, std::span<const std::string>& following,
                                       std::span<const std::string_view> patterns) {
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
    } else if (code.starts_with(kTextCode) || code.starts_with(kNumberCode)) {
        if (word.empty() && following.empty()) return std::nullopt;
        option.text = word.empty() ? TakeWord(following) : std::exchange(word, {});
    }
    if (code.starts_with(kNumberCode)) {
        const ParsedNumber number = ParseLong(option.text, kAutomaticRadix);
        if (number.length != option.text.size()) return std::nullopt;
        option.number = number.value;
    }
    return option;
}

}  // namespace

std::optional<StringList> SplitArgs(std::string_view text) {
    StringList words;
    for (text = Trim(text); !text.empty() && !text.starts_with('#'); text = Trim(text)) {
        if (text.starts_with('"') || text.starts_with('\'')) {
            const size_t closing = text.find(text.front(), 1);
            if (closing == text.npos) return std::nullopt;
            words.emplace_back(text.substr(1, closing - 1));
            text.remove_prefix(closing + 1);
        } else {
            words.emplace_back(text.begin(), std::ranges::find_if(text, IsSpace));
            text.remove_prefix(words.back().size());
        }
    }
    return words;
}

std::optional<ParsedOptions> ParseOptions(std::span<const std::string> words,
                                          std::span<const std::string_view> patterns) {
    ParsedOptions result;
    while (!words.empty() && IsOption(words.front())) {
        std::string_view word = TakeWord(words);
        if (word == "--") break;
        if (word.starts_with('-')) word.remove_prefix(1);
        while (!word.empty()) {
            const auto option = TakeOption(word, words, patterns);
            if (!option) return std::nullopt;
            result.options.push_back(*option);
        }
    }
    result.rest.assign(words.begin(), words.end());
    return result;
}

}  // namespace vurl
