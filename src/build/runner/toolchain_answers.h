// What the compiler driver says about itself.
#pragma once

#include <string>
#include <string_view>

namespace vurl {

// Each is empty when the driver did not tell.
struct CompilerPaths {
    std::string includeDir;
    std::string libDir;
};

// From the driver's echo of the parser pass that it would run.
CompilerPaths ParseCompilerPaths(std::string_view output);

// The first line, broken in two at its first "- ".
std::string ParseCompilerVersion(std::string_view output);

}  // namespace vurl
