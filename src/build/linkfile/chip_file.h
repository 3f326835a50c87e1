// The chip file: under each "[chip]" line, a link command file to start from.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace vurl {

StringList ChipNames(std::string_view chipFile);

// The chip's lines, with the first "<LIBS>" of each replaced when the library directory is known.
std::string ChipLinkFile(std::string_view chipFile, std::string_view chip, std::string_view libraryDirectory);

}  // namespace vurl
