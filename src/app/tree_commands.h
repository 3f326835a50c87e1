// Leads what the user does in the project trees to the areas that carry it out.
#pragma once

#include "project/browser/project_tree.h"

namespace vurl {

// A command of the trees' popup menus, on the item that it was chosen for.
void TreeCommand(int id, const TreeItem& item);

// Opens the dialog that an item stands for, if there is one.
void EditTreeItem(const TreeItem& item);

}  // namespace vurl
