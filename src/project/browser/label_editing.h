// Editing the labels of the File View in place.
#pragma once

#include <optional>
#include <string>

#include "project/browser/project_tree.h"

namespace vurl {

// Whether the item's label may be edited; its edit box exists already.
bool TreeBeginLabelEdit(const TreeItem& item);
// Stores the text in the item's record and shows the result. There is no text after Escape.
void TreeEndLabelEdit(const TreeItem& item, const std::optional<std::string>& text);

}  // namespace vurl
