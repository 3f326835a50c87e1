// Keeps the File View in step with the open project's records. Everything here does nothing while
// there is no pane, or for a record that has no item, and nothing here walks the project for one file.
//
// Call Add... after a record has been put into its list, and Remove... before it is taken out.
#pragma once

#include <string_view>

#include "project/browser/record_items.h"
#include "project/browser/source_items.h"
#include "project/model/project.h"

namespace vurl {

void FillFileTree();
// The item of that kind directly under the project's; null when there is none.
HTREEITEM ProjectItem(TreeItemKind kind);

void AddHeaderItem(ProjectListNode& header);
void AddLibraryItem(ProjectListNode& library);
void RemoveListNodeItem(const ProjectListNode& headerOrLibrary);

// For the project, a group or a file.
void AddDefinesFolder(const ProjectScope& owner, TreeItemKind kind);
void AddDocumentsFolder(const ProjectScope& owner, TreeItemKind kind);
void AddDocItem(const ProjectScope& owner, std::string_view document);
void RemoveDocumentItem(const ProjectScope& owner, std::string_view document);
// Lists the defines again, under a label with the time of their last change.
void RefreshDefineItems(const ProjectScope& owner);

// Labels the project's own items from its record again: name, target (the item comes and goes with
// it), description, output, directories and search paths.
void RefreshProjectLabels();

// Changing many items is much faster when the trees are not drawn meanwhile. It nests.
class FileViewBatch {
public:
    FileViewBatch();
    FileViewBatch(const FileViewBatch&) = delete;
    FileViewBatch& operator=(const FileViewBatch&) = delete;
    ~FileViewBatch();
};

}  // namespace vurl
