// The files and groups under the File View's Source Files item, and the states they show. The rules
// of file_view.h hold here too.
#pragma once

#include "project/browser/project_tree.h"
#include "project/model/project.h"

namespace vurl {

// Lists the open project's groups and files under the item.
void FillSourceFiles(HTREEITEM sourceFiles);
// When the File View is gone.
void ForgetSourceItems();

enum class ItemPlace { Sorted, Last };

// Under its group, or under Source Files.
void AddFileToTree(ProjectFile& file, ItemPlace place = ItemPlace::Sorted);
void RemoveFileTreeItem(const ProjectFile& file);
// After every change of a file's flags, tool or display name. Its groups and Source Files follow.
void UpdateFileItem(const ProjectFile& file);
void UpdateAllFileItems();
// Gives a file's item the children that it lacks until it is first opened, and brings their date, tool
// and dependencies up to date. Gives the Dependencies item, or null when the file has no item.
HTREEITEM ShowFileInfoItems(const ProjectFile& file);
// The same, after a change of the file's state: the Dependencies item then takes its second label.
void RefreshFileInfoItems(const ProjectFile& file);
// Gives every file the display name that the Abbreviated Names option asks for, also without a pane.
void RefreshFileNames();

// With its files and sub-groups, at its sorted place; a group without a name comes first.
void AddGroupToTree(ProjectGroup& group);
// Puts the group first among its siblings, and opens its parent: the one that the program makes.
void AddGroupFirstToTree(ProjectGroup& group);
// With the items of everything in it.
void RemoveGroupItems(const ProjectGroup& group);
// Lets the user type the group's name, once the running command has ended.
void EditGroupLabel(const ProjectGroup& group);

}  // namespace vurl
