#pragma once

#include <string_view>

namespace vurl {

// The status bar's line for a command or a menu; empty when it has none.
std::string_view MenuHelp(int id);

}  // namespace vurl
