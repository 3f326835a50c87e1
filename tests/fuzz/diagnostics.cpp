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
    HasDiagnostics(input);

    ErrorLines lines = ParseErrorFile(std::string{input});
    Require(ErrorSummary(CountErrors(lines)) == ErrorSummary(CountErrors(input)), "both counts agree");
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string text{lines[index].text};
        ParseDiagnostic(text);
        Require(EqualsIgnoringCase(WithLowerCaseFile(text), text), "a line is never cut");
        lines.LowerCaseFile(index);
        Require(lines[index].text == WithLowerCaseFile(text), "a name is lowered in place");
    }
    if (lines.empty()) return;
    using enum ErrorMove;
    for (const ErrorMove move : {First, Last, NextError, PreviousError, NextWarning, PreviousWarning}) {
        Require(FindDiagnostic(lines, lines.size() / 2, move) < lines.size(), "a move stays among the lines");
    }
}

}  // namespace vurl
