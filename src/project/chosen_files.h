#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "base/file_filter.h"
#include "base/text.h"

namespace vurl {

// Asks for files to add, and gives their paths as the open project stores them: in lower case,
// and relative to its directory unless absolute names are forced.
StringList AskFilesToAdd(HWND owner, FileFilters filters, std::string title = "Add File");

// The same for every spelling of one file's path.
std::string ComparablePath(std::string_view path);

}  // namespace vurl
