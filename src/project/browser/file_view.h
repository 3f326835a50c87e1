// Keeps the File View in step with the open project's records. Everything here does nothing while
// there is no pane, or for a record that has no item, and nothing here walks the project for one file.
//
// Call Add... after a record has been put into its list, and Remove... before it is taken out.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "project/model/project.h"

namespace vurl {

// At its sorted place under its group, or under Source Files.
void AddFileToTree(ProjectFile& file);
void RemoveFileTreeItem(const ProjectFile& file);
// After every change of a file's flags, tool or display name. Its groups and Source Files follow.
void UpdateFileItem(const ProjectFile& file);
void UpdateAllFileItems();
// Gives every file the display name that the Abbreviated Names option asks for, also without a pane.
void RefreshFileNames();

// With its files and sub-groups, at its sorted place; a group without a name comes first.
void AddGroupToTree(ProjectGroup& group);
// With the items of everything in it.
void RemoveGroupItems(const ProjectGroup& group);
// Lets the user type the group's name, once the running command has ended.
void EditGroupLabel(const ProjectGroup& group);

void AddHeaderItem(ProjectListNode& header);
void AddLibraryItem(ProjectListNode& library);
void RemoveListNodeItem(const ProjectListNode& headerOrLibrary);

// For the project, a group or a file.
void AddDocItem(const ProjectScope& owner, std::string_view document);
void RemoveDocumentItem(const ProjectScope& owner, std::string_view document);
// Lists the defines again, under a label with the time of their last change.
void RefreshDefineItems(const ProjectScope& owner);

// Labels the project's own items from its record again: name, target (the item comes and goes with
// it), description, output, directories and search paths.
void RefreshProjectLabels();

// The item of a file, a group or the project; null when it has none.
HTREEITEM ItemOf(const ProjectScope& scope);
// The record whose own item this is, or null.
ProjectFile* FindFileByItem(HTREEITEM item);
ProjectGroup* FindGroupByItem(HTREEITEM item);
ProjectListNode* FindListNodeByItem(HTREEITEM item);
// The nearest file, group or project at or above a File View item.
ProjectScope* ScopeOfItem(HTREEITEM item);

// Adding or removing thousands of items is faster when the File View is not drawn meanwhile. It nests.
class FileViewBatch {
public:
    FileViewBatch();
    FileViewBatch(const FileViewBatch&) = delete;
    FileViewBatch& operator=(const FileViewBatch&) = delete;
    ~FileViewBatch();
};

}  // namespace vurl
