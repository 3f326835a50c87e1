/*
 * Reads the input as the output of build tools in several ways and requires that they agree: the
 * counts from the parsed rows and from the raw text, the error flag, and the presence of
 * diagnostics.
 */
#include "build/diagnostics.h"

#include "base/text.h"
#include "build/runner/toolchain_answers.h"
#include "tests/fuzz/fuzz.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {

void Fuzz(std::string_view input) {
    InstallSampleTools();
    ParseCompilerPaths(input);
    ParseCompilerVersion(input);

    ErrorLines lines = ParseErrorFile(std::string{input});
    const ErrorCounts counts = CountErrors(lines);
    Require(ErrorSummary(counts) == ErrorSummary(CountErrors(input)), "both counts agree");
    Require(ToolErrorsOf(input).hasError == (counts.errors != 0), "a failure note sees the same errors");
    bool hasDiagnostics = false;
    for (size_t index = 0; index < lines.size(); ++index) {
        // A copy, because LowerCaseFile changes the row in place further down and the old text is
        // still needed for the comparison.
        const std::string text{lines[index].text};
        Require(!Contains(text, "\n"), "a row is one line");
        hasDiagnostics = hasDiagnostics || text.starts_with(kErrorKeyword) ||
                         text.starts_with(kWarningKeyword) || text.starts_with("can't open");
        ParseDiagnostic(text);
        Require(EqualsIgnoringCase(WithLowerCaseFile(text), text), "a line is never cut");
        lines.LowerCaseFile(index);
        Require(lines[index].text == WithLowerCaseFile(text), "a name is lowered in place");
    }
    Require(HasDiagnostics(input) == hasDiagnostics, "the link is barred by the lines that the rows show");
    // Without rows no index is below size(), so the check of the moves could not hold.
    if (lines.empty()) return;
    using enum ErrorMove;
    for (const ErrorMove move : {First, Last, NextError, PreviousError, NextWarning, PreviousWarning}) {
        Require(FindDiagnostic(lines, lines.size() / 2, move) < lines.size(), "a move stays among the lines");
    }
}

}  // namespace vurl
