// Text is 8-bit throughout. Case is folded for A to Z only, whatever the locale.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace vurl {

using StringList = std::vector<std::string>;

// Other editors put it at the start of a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

namespace detail {

inline void Append(std::string& text, std::string_view part) {
    text += part;
}
inline void Append(std::string& text, char part) {
    text += part;
}
void Append(std::string& text, std::integral auto number) {
    text += std::to_string(number);
}

}  // namespace detail

// Joins texts, characters and integers (in decimal).
template <typename... Parts>
std::string CatStrings(const Parts&... parts) {
    std::string text;
    (detail::Append(text, parts), ...);
    return text;
}

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
// The blank, the control characters and DEL.
constexpr bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
}
// '!' to '~'.
constexpr bool IsGraphic(char c) {
    return c >= '!' && c <= '~';
}
constexpr char LowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char UpperCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The text from its first character that is not a blank, a control character or DEL.
std::string_view NonBlank(std::string_view text);
// The text without the white space at both ends.
std::string_view Trim(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
// Unlike ends_with, false when the name is nothing but the suffix.
bool EndsWith(std::string_view name, std::string_view suffix);

// The entries of a list, each ended by one of the separators or by the end of the text: "a;;b;"
// gives "a", "" and "b". They point into the list.
std::vector<std::string_view> Split(std::string_view list, std::string_view separators);
std::string Join(const StringList& entries, std::string_view separator);

// Removes the first line from the text and returns it without its LF or CR LF.
std::string_view TakeLine(std::string_view& text);
std::vector<std::string_view> SplitLines(std::string_view text);
// Every bare LF becomes CR LF, as in a file written in text mode.
std::string WithCrLf(std::string_view text);
// Every CR LF becomes LF, as in a file read in text mode.
std::string WithLf(std::string_view text);

// The tab width that a setting stands for: a negative one acts as its absolute value, 0 as 8.
int EffectiveTabWidth(int setting);
// The display column reached after the text.
int DisplayWidth(std::string_view text, int tabWidth);

}  // namespace vurl
