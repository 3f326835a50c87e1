#pragma once

#include <string>

namespace vurl {

// One command line of a build.
struct ToolCall {
    explicit ToolCall(const std::string& line) : command(line), shown(line), recorded(line) {}

    std::string command;   // as it is run
    std::string shown;     // in the progress dialog
    std::string recorded;  // in the build script
};

}  // namespace vurl
