// Runs the first compiler's driver to ask about the toolchain.
#pragma once

#include <string>

namespace vurl {

// Learns the toolchain's own include and library directories.
void GetCompilerPaths();

// For the About box; empty when the driver does not answer.
std::string GetCompilerVersion();

}  // namespace vurl
