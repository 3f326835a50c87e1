// What the editors work out from C text: calls and conditional directives.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vurl {

enum class Direction { Forward, Backward };

// Every CR LF becomes LF, as a file read as text gives it: the CR CR LF that a program writes when it
// ends its lines with CR LF through a text stream becomes one line end.
std::string WithEditorLineEnds(std::string_view text);

struct TextSpan {
    size_t start = 0;
    size_t end = 0;

    bool operator==(const TextSpan&) const = default;
};

// The argument, from 0, of the innermost call that is still open at the end of the text.
std::optional<int> OpenArgument(std::string_view text);
// Where a prototype names that argument; {0, 0} when it has no such argument.
TextSpan ArgumentSpan(std::string_view prototype, int argument);

enum class Directive { None, If, Else, Endif };

Directive DirectiveKind(std::string_view line);
// The line of the next directive, in that direction, of the conditional that a line belongs to. An
// #if has none before it and an #endif none after it: these give their own line.
std::optional<int> MatchingDirective(int line, Direction direction, int lineCount,
                                     const std::function<Directive(int line)>& kindOf);

}  // namespace vurl
