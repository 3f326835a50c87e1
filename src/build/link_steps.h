// The making of the current project's output file. Each function is false when that failed; the user
// has then been told why.
#pragma once

#include "build/build_run.h"

namespace vurl {

[[nodiscard]] bool LinkApplication(BuildRun& run);
[[nodiscard]] bool BuildLibrary(BuildRun& run);

// The linker by itself, outside a build.
[[nodiscard]] bool LinkAlone(BuildRun& run);

}  // namespace vurl
