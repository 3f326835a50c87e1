#include "base/text.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace vurl {

std::string LowerCase(std::string_view text) {
    std::string result{text};
    for (char& c : result) c = LowerCase(c);
    return result;
}

std::string UpperCase(std::string_view text) {
    std::string result{text};
    for (char& c : result) c = UpperCase(c);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

std::string_view NonBlank(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool EndsWith(std::string_view name, std::string_view suffix) {
    return name.size() > suffix.size() && name.ends_with(suffix);
}

std::vector<std::string_view> Split(std::string_view list, std::string_view separators) {
    std::vector<std::string_view> entries;
    while (!list.empty()) {
        const size_t end = std::min(list.find_first_of(separators), list.size());
        entries.push_back(list.substr(0, end));
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return entries;
}

std::string Join(const StringList& entries, std::string_view separator) {
    std::string text;
    for (const std::string& entry : entries) {
        if (&entry != &entries.front()) text += separator;
        text += entry;
    }
    return text;
}

std::string_view TakeLine(std::string_view& text) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) lines.push_back(TakeLine(text));
    return lines;
}

namespace {

std::string WithLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string result;
    result.reserve(text.size());
    while (Contains(text, "\n")) result.append(TakeLine(text)).append(lineEnd);
    return result.append(text);
}

}  // namespace

std::string WithCrLf(std::string_view text) {
    return WithLineEnds(text, "\r\n");
}

std::string WithLf(std::string_view text) {
    return WithLineEnds(text, "\n");
}

int EffectiveTabWidth(int setting) {
    constexpr int kDefault = 8;
    constexpr int kWidest = 1024;  // a damaged setting must not turn one tab into gigabytes of blanks
    return setting == 0 ? kDefault : std::abs(std::clamp(setting, -kWidest, kWidest));
}

int DisplayWidth(std::string_view text, int tabWidth) {
    // Most lines hold no tab, and an error file may hold millions.
    if (text.find('\t') == text.npos) return static_cast<int>(std::min<size_t>(text.size(), INT_MAX));
    const int width = EffectiveTabWidth(tabWidth);
    long long column = 0;
    for (const char c : text) column += c == '\t' ? width - column % width : 1;
    return static_cast<int>(std::min<long long>(column, INT_MAX));
}

}  // namespace vurl
