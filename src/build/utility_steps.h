// The post-link utilities and the user's filters: in a Build, and on one file.
#pragma once

#include <string_view>

#include "build/build_run.h"
#include "build/utility_commands.h"

namespace vurl {

// How many of them a Build of the current project runs.
size_t CountBuilderSteps();

// False when the build must not go on; the user has then been told why.
[[nodiscard]] bool RunPreLinkFilters(BuildRun& run);
// The post-link filters come last.
[[nodiscard]] bool RunPostLinkUtilities(BuildRun& run);

// With the current project's settings for it.
void RunUtility(Utility utility, std::string_view file);

}  // namespace vurl
