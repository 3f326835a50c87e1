#pragma once

#include <string_view>

namespace vurl {

// Writes the include list file if AddIncludeOptions names it for this include path. False when the
// user has been told that it cannot be written.
[[nodiscard]] bool WriteIncludeList(std::string_view includePath);

}  // namespace vurl
