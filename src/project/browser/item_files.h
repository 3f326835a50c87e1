// The file behind an item of the File View.
#pragma once

#include <string>

#include "editor/edit_files.h"
#include "project/browser/project_tree.h"

namespace vurl {

// The path of a record, of a listed file or of an include, which is empty when it is found nowhere.
// For any other item, its label.
std::string PathOfItem(const TreeItem& item);

// Tells the user of an include that is found nowhere.
[[nodiscard]] bool CheckIncludeFound(const TreeItem& item);

// Brings the file's editor to the front, or opens one named as the item is. Tells the user when it
// cannot.
void EditItemFile(const TreeItem& item, EditMode mode = EditMode::Editable);
// The same for the popups' Edit and Load, whose editor is named by the file's path in lower case.
void EditItemPath(const TreeItem& item, EditMode mode = EditMode::Editable);
// With its associated program when it is no file of the project's and has one, else as EditItemPath.
void OpenItemFile(const TreeItem& item);

}  // namespace vurl
