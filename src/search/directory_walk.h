#pragma once

#include <string_view>

#include "base/disk.h"
#include "base/text.h"

namespace vurl {

// The directory, and if asked for all below it, each followed by its own. Links are followed, but
// never to a directory that is listed already.
StringList DirectoriesToSearch(const Disk& disk, std::string_view directory, bool withSubdirectories);

// The paths of the files that match a pattern such as "*.c", directory by directory.
StringList FilesMatching(const Disk& disk, const StringList& directories, std::string_view pattern);

}  // namespace vurl
