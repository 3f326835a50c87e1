// The names that the File View lists for a directory: each once, sorted without regard to case.
#pragma once

#include <string_view>

#include "base/disk.h"
#include "base/text.h"

namespace vurl {

StringList SubDirectoryNames(const Disk& disk, std::string_view directory);
// The patterns are separated by ';'. Without any, every file is listed.
StringList FileNames(const Disk& disk, std::string_view directory, std::string_view patterns);
// The objects and the executables.
StringList ObjectFileNames(const Disk& disk, std::string_view directory);

}  // namespace vurl
