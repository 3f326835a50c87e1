#include "editor/source_text.h"

#include <algorithm>
#include <ranges>

namespace vurl {
namespace {

constexpr size_t kNone = std::string_view::npos;

std::string_view WithoutIndent(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

}  // namespace

std::string WithEditorLineEnds(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t end; (end = text.find("\r\n")) != kNone; text.remove_prefix(end + 2))
        result.append(text.substr(0, end)).append("\n");
    return result.append(text);
}

std::optional<int> OpenArgument(std::string_view text) {
    int depth = 0;
    int commas = 0;
    for (const char c : std::views::reverse(text)) {
        if (c == ')') ++depth;
        if (c == '(' && depth-- == 0) return commas;
        if (c == ',' && depth == 0) ++commas;
    }
    return std::nullopt;
}

TextSpan ArgumentSpan(std::string_view prototype, int argument) {
    size_t before = prototype.find('(');
    for (; argument > 0 && before != kNone; --argument) before = prototype.find(',', before + 1);
    if (before == kNone) return {};
    const size_t end = std::min(prototype.find(',', before + 1), prototype.rfind(')'));
    return end == kNone || end < before ? TextSpan{} : TextSpan{before + 1, end};
}

Directive DirectiveKind(std::string_view line) {
    line = WithoutIndent(line);
    if (!line.starts_with('#')) return Directive::None;
    line = WithoutIndent(line.substr(1));
    const std::string_view word = line.substr(0, line.find_first_of(" \t\r\n"));
    if (word == "if" || word == "ifdef" || word == "ifndef") return Directive::If;
    if (word == "else" || word == "elif") return Directive::Else;
    return word == "endif" ? Directive::Endif : Directive::None;
}

std::optional<int> MatchingDirective(int line, Direction direction, int lineCount,
                                     const std::function<Directive(int line)>& kindOf) {
    const bool forward = direction == Direction::Forward;
    const Directive opening = forward ? Directive::If : Directive::Endif;
    const Directive closing = forward ? Directive::Endif : Directive::If;
    const int step = forward ? 1 : -1;
    if (kindOf(line) == closing) return line;

    int depth = 0;
    for (line += step; line >= 0 && line < lineCount; line += step) {
        const Directive kind = kindOf(line);
        if (depth == 0 && (kind == closing || kind == Directive::Else)) return line;
        if (kind == opening) ++depth;
        if (kind == closing) --depth;
    }
    return std::nullopt;
}

}  // namespace vurl
