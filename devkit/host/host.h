#pragma once

#include <string>

namespace vurl {

// Loads vurldll.dll from an installation, and runs it as vurl.ini there describes. The directory
// ends in '\'. Returns the process's exit code.
int RunHost(const std::string& installDirectory, const char* commandLine);

}  // namespace vurl
