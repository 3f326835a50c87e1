// Which File View item shows which record, both ways.
#pragma once

#include <variant>

#include "project/browser/project_tree.h"
#include "project/model/project.h"

namespace vurl {

using ShownRecord = std::variant<ProjectRecord*, ProjectGroup*, ProjectFile*, ProjectListNode*>;

void LinkItem(HTREEITEM item, ShownRecord record);
// Deletes the item too.
void DeleteLinkedItem(HTREEITEM item);
// When the File View is gone.
void ForgetLinkedItems();

// Null for a record that has no item.
HTREEITEM ItemOf(const ProjectScope& scope);
HTREEITEM ItemOf(const ProjectListNode& node);

// The record whose own item this is, or null. The handle need not be a valid one.
ProjectFile* FindFileByItem(HTREEITEM item);
ProjectGroup* FindGroupByItem(HTREEITEM item);
ProjectListNode* FindListNodeByItem(HTREEITEM item);

// The nearest one at or above a File View item, or null.
ProjectFile* FileOfItem(HTREEITEM item);
ProjectGroup* GroupOfItem(HTREEITEM item);
// The nearest file, else group, else the project.
ProjectScope* ScopeOfItem(HTREEITEM item);

}  // namespace vurl
