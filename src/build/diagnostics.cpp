#include "build/diagnostics.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/text.h"
#include "build/tools/driver_options.h"
#include "build/tools/file_classes.h"

namespace vurl {
namespace {

constexpr size_t kLongestLine = 511;
constexpr int kWholeLine = 1024;
constexpr int kLargestNumber = 100'000'000;  // sums of a few cannot overflow
constexpr std::string_view kCannotOpen = "can't open";
constexpr std::uint32_t kFirstExceptionCode = 0x80000000;

constexpr std::string_view kDriverMessages[] = {
    "too many ",      "unknown option",        "invalid number",       "argument list overflow",
    "no memory",      "too long in file ",     "no command found in ", "unmatched ",
    "unknown macro ", "command line too long", "invalid option ",      "bad macro definition",
    " redefined",     " are exclusive",        " execution failed",    "unknown file type ",
};

bool HasKeyword(std::string_view line) {
    return line.starts_with(kErrorKeyword) || line.starts_with(kWarningKeyword);
}

LineKind KindOf(std::string_view line) {
    if (line.starts_with(kErrorKeyword)) return LineKind::Error;
    if (line.starts_with(kWarningKeyword)) return LineKind::Warning;
    const auto isInLine = [line](std::string_view message) { return Contains(line, message); };
    return line.starts_with(kCannotOpen) || std::ranges::any_of(kDriverMessages, isInLine)
               ? LineKind::Complaint
               : LineKind::Plain;
}

std::string_view AfterWord(std::string_view text) {
    return NonBlank({std::ranges::find_if_not(text, IsGraphic), text.end()});
}

// A tool whose name begins with an X follows it with a remark in parentheses.
std::string_view AfterToolName(std::string_view text) {
    const bool hasRemark = text.starts_with('X') || text.starts_with('x');
    const size_t close = hasRemark ? text.find(')') : text.npos;
    return close == text.npos ? AfterWord(text) : NonBlank(text.substr(close + 1));
}

// The colon of a drive is not followed by a digit.
size_t FindEndOfFileName(std::string_view text) {
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == ':' && IsDigit(text[at + 1])) return at;
    }
    const bool hasDrive = text.size() > 2 && text[1] == ':' && (text[2] == '\\' || text[2] == '/');
    return text.find(':', hasDrive ? 2 : 0);
}

// It points into the line, where a colon follows it; empty when the line names none.
std::string_view SourceFileName(std::string_view line) {
    if (!HasKeyword(line)) return {};
    const std::string_view rest = AfterToolName(AfterWord(line));
    const size_t end = FindEndOfFileName(rest);
    if (end == rest.npos) return {};
    const std::string_view name = rest.substr(0, end);
    return IsExecName(name) || IsObjName(name) ? std::string_view{} : name;
}

int TakeNumber(std::string_view& text) {
    int number = 0;
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
        number = std::min(number * 10 + (text.front() - '0'), kLargestNumber);
    }
    return number;
}

char TakeCharacter(std::string_view& text) {
    if (text.empty()) return '\0';
    const char first = text.front();
    text.remove_prefix(1);
    return first;
}

bool IsGoal(LineKind kind, ErrorMove move) {
    switch (move) {
        case ErrorMove::NextError:
        case ErrorMove::PreviousError: return kind == LineKind::Error;
        case ErrorMove::NextWarning:
        case ErrorMove::PreviousWarning: return kind == LineKind::Warning;
        default: return kind == LineKind::Error || kind == LineKind::Warning;
    }
}

}  // namespace

ErrorLines ParseErrorFile(std::string_view text) {
    ErrorLines lines;
    while (!text.empty()) {
        std::string_view line = TakeLine(text);
        do {
            const std::string_view piece = line.substr(0, kLongestLine);
            lines.push_back({std::string{piece}, KindOf(piece)});
            line.remove_prefix(piece.size());
        } while (!line.empty());
    }
    return lines;
}

bool HasDiagnostics(std::string_view text) {
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);
        if (HasKeyword(line) || line.starts_with(kCannotOpen)) return true;
    }
    return false;
}

ErrorCounts CountErrors(const ErrorLines& lines) {
    ErrorCounts counts;
    for (const ErrorLine& line : lines) {
        if (line.kind != LineKind::Plain)
            ++(line.kind == LineKind::Warning ? counts.warnings : counts.errors);
    }
    return counts;
}

std::string ErrorSummary(ErrorCounts counts) {
    return counts.Any() ? CatStrings(' ', counts.errors, " Error(s), ", counts.warnings, " Warnings(s) ")
                        : "";
}

std::string FailureNote(std::string_view written, std::string_view commandLine, std::uint32_t exitCode) {
    if (CountErrors(ParseErrorFile(written)).errors != 0) return "";
    const std::string code =
        exitCode < kFirstExceptionCode ? std::to_string(exitCode) : fmt::format("0x{:X}", exitCode);
    // In the words of a driver whose pass has failed, so that it is counted as that would be.
    return CatStrings(written.empty() || written.ends_with('\n') ? "" : "\n", Trim(ProgramPart(commandLine)),
                      " execution failed (exit code ", code, ")\n");
}

std::optional<SourcePosition> ParseDiagnostic(std::string_view line) {
    const std::string_view file = SourceFileName(line);
    if (file.empty()) return std::nullopt;

    std::string_view place = NonBlank(line.substr(file.data() - line.data() + file.size() + 1));
    SourcePosition position{.file = LowerCase(file), .line = TakeNumber(place)};
    if (TakeCharacter(place) == '(') {
        position.column = TakeNumber(place);
        const bool backwards = TakeCharacter(place) == '-';
        position.length = std::max(TakeNumber(place), 1);
        if (backwards) position.column = std::max(position.column - position.length, 0);
    }
    if (position.column == 0) position.length = kWholeLine;
    return position;
}

std::string WithLowerCaseFile(std::string_view line) {
    std::string text{line};
    const std::string_view file = SourceFileName(line);
    return file.empty() ? text : text.replace(file.data() - line.data(), file.size(), LowerCase(file));
}

size_t FindDiagnostic(const ErrorLines& lines, size_t current, ErrorMove move) {
    const auto firstOf = [&](size_t begin, size_t end) {
        while (begin < end && !IsGoal(lines[begin].kind, move)) ++begin;
        return begin < end ? begin : current;
    };
    const auto lastOf = [&](size_t begin, size_t end) {
        while (begin < end && !IsGoal(lines[end - 1].kind, move)) --end;
        return begin < end ? end - 1 : current;
    };
    switch (move) {
        case ErrorMove::First: return firstOf(0, lines.size());
        case ErrorMove::Last: return lastOf(current + 1, lines.size());
        case ErrorMove::NextError:
        case ErrorMove::NextWarning: return firstOf(current + 1, lines.size());
        default: return lastOf(0, current);
    }
}

}  // namespace vurl
