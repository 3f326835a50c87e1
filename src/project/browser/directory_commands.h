// Changing the open project's directories, search paths and filters from the File View.
#pragma once

#include <string_view>

#include "project/browser/project_tree.h"

namespace vurl {

// To one that the user browses for.
void ChangeProjectDirectory();
// To one that the user has typed; offers to create it.
void MoveProjectDirectory(std::string_view typed);

// The files that were generated in the old directory are deleted.
void EditListingDirectory();
void EditObjectDirectory();

// For the item of the include paths or of the object paths.
void EditSearchPaths(HTREEITEM paths);
void RefreshPathsItem(HTREEITEM paths);
// For the item of the project directory or of the include paths.
void EditTreeFilter(HTREEITEM item);

// Sends the file behind an item to the recycle bin, after the shell's own question.
void DeleteTreeFile(const TreeItem& item);

}  // namespace vurl
