#include "build/diagnostics.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "build/tools/driver_options.h"
#include "build/tools/file_classes.h"

namespace vurl {
namespace {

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

static_assert(std::ranges::all_of(kDriverMessages,
                                  [](std::string_view message) { return message.size() > 8; }));

bool HasKeyword(std::string_view line) {
    return line.starts_with(kErrorKeyword) || line.starts_with(kWarningKeyword);
}

// Every driver message is longer than this step, so one that stands in a line covers a pair of
// characters that begins at a multiple of it. That pair is looked up, and only then is the line compared.
constexpr size_t kStep = 8;

constexpr unsigned PairAt(std::string_view text, size_t at) {
    return static_cast<unsigned char>(text[at]) << 8 | static_cast<unsigned char>(text[at + 1]);
}

// For each pair of characters, the messages that hold it within their first step.
constexpr auto kMessagesByPair = [] {
    std::array<std::uint16_t, 1 << 16> messages{};
    for (size_t index = 0; index < std::size(kDriverMessages); ++index) {
        for (size_t at = 0; at < kStep; ++at)
            messages[PairAt(kDriverMessages[index], at)] |= static_cast<std::uint16_t>(1 << index);
    }
    return messages;
}();

bool HasMessageAround(std::string_view line, size_t at, std::string_view message) {
    for (size_t offset = 0; offset < kStep && offset <= at; ++offset) {
        if (PairAt(message, offset) == PairAt(line, at) && line.substr(at - offset).starts_with(message))
            return true;
    }
    return false;
}

// Every line of a flood of output is searched, so this looks at one place in eight.
bool HasDriverMessage(std::string_view line) {
    for (size_t at = 0; at + 1 < line.size(); at += kStep) {
        const std::uint16_t candidates = kMessagesByPair[PairAt(line, at)];
        if (candidates == 0) continue;
        for (size_t index = 0; index < std::size(kDriverMessages); ++index) {
            if ((candidates & (1 << index)) && HasMessageAround(line, at, kDriverMessages[index]))
                return true;
        }
    }
    return false;
}

LineKind KindOf(std::string_view line) {
    if (line.starts_with(kErrorKeyword)) return LineKind::Error;
    if (line.starts_with(kWarningKeyword)) return LineKind::Warning;
    return line.starts_with(kCannotOpen) || HasDriverMessage(line) ? LineKind::Complaint : LineKind::Plain;
}

// Calls `each` with every line of the text, whatever its length: cut into pieces, a long line would
// make a "#error" that a tool wrote far into it a diagnostic of its own.
template <typename Each>
void ForEachLine(std::string_view text, Each each) {
    while (!text.empty()) each(TakeLine(text));
}

void Count(LineKind kind, ErrorCounts& counts) {
    if (kind != LineKind::Plain) ++(kind == LineKind::Warning ? counts.warnings : counts.errors);
}

std::string_view AfterWord(std::string_view text) {
    return NonBlank({std::ranges::find_if_not(text, IsGraphic), text.end()});
}

// A tool whose name begins with an X follows it with a remark in parentheses; without its ')' the
// remark takes the rest of the line, and no file is named.
std::string_view AfterToolName(std::string_view text) {
    if (!text.starts_with('X') && !text.starts_with('x')) return AfterWord(text);
    const size_t close = text.find(')');
    return close == text.npos ? std::string_view{} : NonBlank(text.substr(close + 1));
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

ErrorLines::ErrorLines(std::string text) : text_(std::move(text)) {
    lines_.reserve(std::ranges::count(text_, '\n') + 1);
    ForEachLine(text_, [&](std::string_view line) {
        lines_.push_back({static_cast<size_t>(line.data() - text_.data()), line.size(), KindOf(line)});
    });
}

void ErrorLines::LowerCaseFile(size_t index) {
    const Line& line = lines_[index];
    const std::string lowered = WithLowerCaseFile((*this)[index].text);
    if (lowered.size() == line.length) lowered.copy(&text_[line.start], line.length);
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
    for (size_t index = 0; index < lines.size(); ++index) Count(lines[index].kind, counts);
    return counts;
}

ErrorCounts CountErrors(std::string_view text) {
    ErrorCounts counts;
    ForEachLine(text, [&](std::string_view line) { Count(KindOf(line), counts); });
    return counts;
}

std::string ErrorSummary(ErrorCounts counts) {
    return counts.Any() ? CatStrings(' ', counts.errors, " Error(s), ", counts.warnings, " Warnings(s) ")
                        : "";
}

ToolErrors ToolErrorsOf(std::string_view written) {
    return {CountErrors(written).errors != 0, written.empty() || written.ends_with('\n')};
}

std::string FailureNote(const ToolErrors& written, std::string_view commandLine, std::uint32_t exitCode) {
    if (written.hasError) return "";
    const std::string code =
        exitCode < kFirstExceptionCode ? std::to_string(exitCode) : fmt::format("0x{:X}", exitCode);
    // In the words of a driver whose pass has failed, so that it is counted as that would be.
    return CatStrings(written.endsLine ? "" : "\n", Trim(ProgramPart(commandLine)),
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
