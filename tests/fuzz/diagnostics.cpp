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

    const ErrorLines lines = ParseErrorFile(input);
    ErrorSummary(CountErrors(lines));
    for (const ErrorLine& line : lines) {
        ParseDiagnostic(line.text);
        Require(EqualsIgnoringCase(WithLowerCaseFile(line.text), line.text), "a line is never cut");
    }
    if (lines.empty()) return;
    using enum ErrorMove;
    for (const ErrorMove move : {First, Last, NextError, PreviousError, NextWarning, PreviousWarning}) {
        Require(FindDiagnostic(lines, lines.size() / 2, move) < lines.size(), "a move stays among the lines");
    }
}

}  // namespace vurl
