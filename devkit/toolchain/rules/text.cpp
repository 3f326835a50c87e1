/*
 * Small text and path helpers that mostly return views into their argument, so the caller's buffer
 * must outlive the results; ToLower, JoinPath and OutputPath return strings of their own. The path
 * functions build on one another: DirectoryOf finds the split, FileNameOf takes what follows it,
 * ExtensionOf looks only there, and OutputPath combines them with JoinPath.
 */
#include "rules/text.h"

#include <algorithm>

namespace n16 {
namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";
constexpr std::string_view kSeparators = "\\/:";

bool IsAbsolute(std::string_view path) {
    // A colon in second place marks a drive, so "C:lib" counts as absolute even without a
    // separator.
    return path.starts_with('\\') || path.starts_with('/') || path.find(':') == 1;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    // Blank text has no first character to start from; substr with npos would throw.
    if (first == text.npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view Unquote(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // A last line without '\n' has no end to skip, hence the minimum. "a\n" yields one line,
        // not two.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::string_view FileNameOf(std::string_view path) {
    return path.substr(DirectoryOf(path).size());
}

std::string_view DirectoryOf(std::string_view path) {
    const size_t separator = path.find_last_of(kSeparators);
    return path.substr(0, separator == path.npos ? 0 : separator + 1);
}

std::string_view ExtensionOf(std::string_view path) {
    const std::string_view name = FileNameOf(path);
    // Without a dot, rfind gives npos, which the minimum turns into an empty extension.
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    if (directory.empty() || IsAbsolute(name)) return std::string(name);
    std::string path(directory);
    if (kSeparators.find(path.back()) == kSeparators.npos) path += '\\';
    return path.append(name);
}

std::string OutputPath(std::string_view input, std::string_view directory, std::string_view extension) {
    input.remove_suffix(ExtensionOf(input).size());
    // "src/a.c" with "out" and ".o" gives "out\a.o"; with an empty directory it gives "src/a.o".
    return JoinPath(directory, directory.empty() ? input : FileNameOf(input)).append(extension);
}

}  // namespace n16
