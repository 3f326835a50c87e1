// The three searches. Each remembers what its dialog was last given.
#pragma once

#include <string_view>

namespace vurl {

void FindInProjectFiles();
// Without the dialog; case is ignored if it was there last time.
void SearchProjectFiles(std::string_view text, bool withIncludes);

void FileGrepCommand();
void FileFindCommand();

}  // namespace vurl
