#pragma once

#include <string>
#include <string_view>

namespace vurl {

// The file that the host's command line names, or nothing. A name without a drive or a server is
// taken from the install directory.
std::string CommandLineFile(std::string_view commandLine, std::string_view installDirectory);

}  // namespace vurl
