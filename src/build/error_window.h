// The error file as the user sees it: the Errors tab, and the summary in the status bar.
#pragma once

#include <cstdint>
#include <string>

#include "build/diagnostics.h"

namespace vurl {

[[nodiscard]] bool RegisterErrorClass();

// A warning is enough.
bool ErrorFileHasErrors();
// What has been written to the error file after its first bytes; once an error is found the rest is
// not read.
ToolErrors ErrorsWrittenAfter(std::uint64_t size);

// Counts the diagnostics and shows them, or offers to, with the first one selected in its source.
void ReportBuildErrors();
// Empties the window and says "No Errors".
void ClearErrors();
// After work that did not get to its end: the status bar counts what the error file holds, and so no
// longer says "No Errors" of an earlier run.
void ShowBuildStopped();

// Opens the Errors tab on the error file as it is now.
void ShowErrorPane();
void ErrorNavigate(ErrorMove move);

}  // namespace vurl
