// The lines that the tools write to the error file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vurl {

constexpr std::string_view kErrorFile = ".Vurl_Temp\\VURL.ERR";
constexpr std::string_view kErrorKeyword = "#error";
constexpr std::string_view kWarningKeyword = "#warning";

enum class LineKind : std::uint8_t {
    Plain,
    Error,
    Warning,
    Complaint,  // a tool's message without a keyword; it counts as an error
};

struct ErrorLine {
    std::string_view text;
    LineKind kind = LineKind::Plain;
};

// The lines of an error file. A tool may write a hundred megabytes to it, so the text is kept in one
// piece and each line is a place in it.
class ErrorLines {
public:
    ErrorLines() = default;
    // Each line is one, however long.
    explicit ErrorLines(std::string text);

    size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    ErrorLine operator[](size_t index) const {
        const Line& line = lines_[index];
        return {std::string_view{text_}.substr(line.start, line.length), line.kind};
    }
    // As WithLowerCaseFile, in place.
    void LowerCaseFile(size_t index);

private:
    struct Line {
        size_t start;
        size_t length;
        LineKind kind;
    };
    std::string text_;
    std::vector<Line> lines_;
};

inline ErrorLines ParseErrorFile(std::string text) {
    return ErrorLines{std::move(text)};
}
// Whether a line begins with a keyword or with "can't open". The driver's messages do not count here.
bool HasDiagnostics(std::string_view text);

struct ErrorCounts {
    int errors = 0;
    int warnings = 0;

    bool Any() const { return errors != 0 || warnings != 0; }
};

ErrorCounts CountErrors(const ErrorLines& lines);
// The same without keeping the lines.
ErrorCounts CountErrors(std::string_view text);
// Empty when there is nothing to count.
std::string ErrorSummary(ErrorCounts counts);

// What a tool has written to the error file, as far as the note on its failure needs to know.
struct ToolErrors {
    bool hasError = false;
    bool endsLine = true;  // it wrote nothing, or a whole last line
};

ToolErrors ToolErrorsOf(std::string_view written);

// What to add to the error file after a tool has failed, given what that tool wrote to it: a line that
// counts as an error, or nothing when the tool wrote one itself.
std::string FailureNote(const ToolErrors& written, std::string_view commandLine, std::uint32_t exitCode);

struct SourcePosition {
    std::string file;  // in lower case
    int line = 0;      // from 1
    int column = 0;    // from 0
    int length = 0;

    bool operator==(const SourcePosition&) const = default;
};

// Nothing for a line that names no place in a source file.
std::optional<SourcePosition> ParseDiagnostic(std::string_view line);
// The line with the name of its source file, if any, in lower case.
std::string WithLowerCaseFile(std::string_view line);

enum class ErrorMove { First, Last, NextError, PreviousError, NextWarning, PreviousWarning };

// The line that a move leads to from the current one; that same line when there is no other.
size_t FindDiagnostic(const ErrorLines& lines, size_t current, ErrorMove move);

}  // namespace vurl
