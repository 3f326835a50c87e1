// What the File View shows of the disk: the project directory and the search paths.
#pragma once

#include <string_view>

namespace vurl {

// Lists the files of the open folders of the project directory again, as after a build.
void RelistProjectDirectory();
// Makes a directory, in lower case, the current project's, and lists it.
void SetProjectDirectory(std::string_view directory);

}  // namespace vurl
