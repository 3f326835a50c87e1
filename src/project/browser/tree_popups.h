#pragma once

#include "project/browser/project_tree.h"

namespace vurl {

// Answers a right click at a point of the item's tree: with its popup menu, whose command then
// goes to the tree host, or with the one thing that the click stands for.
void TreeContextMenu(const TreeItem& item, POINT point);

}  // namespace vurl
