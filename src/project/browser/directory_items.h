// What the File View shows of the disk: the project directory and the search paths. A listed file
// has no record. Everything here does nothing to the trees while there is no pane.
#pragma once

#include <string>
#include <string_view>

#include "project/browser/project_tree.h"

namespace vurl {

// The project directory is listed one level at a time, and only while that level is open.
void AddDirectoryToTree(HTREEITEM directory);
void CloseDirectoryItem(HTREEITEM directory);
// Lists the files of an open directory, and of the open ones below it, again.
void RefreshDirectoryItem(HTREEITEM directory);
// The same for the whole project directory, as after a build.
void RelistProjectDirectory();
// Makes a directory, in lower case, the current project's, and lists it.
void SetProjectDirectory(std::string_view directory);

// The items of the include paths and of the object paths, each with its directories and their files.
void AddSearchPathItems(HTREEITEM project);
// Lists one of those two again.
void RelistSearchPaths(HTREEITEM paths);

// Relative to the project directory, or starting with a search directory as it is written.
std::string PathOfListedItem(HTREEITEM item);

}  // namespace vurl
