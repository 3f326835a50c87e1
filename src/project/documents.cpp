/*
 * Keeps the document list of a project, group or file in step with its items in the File View. The
 * three scopes share one routine for adding and differ in the list and the message for duplicates.
 */
#include "project/documents.h"

#include <algorithm>

#include "frame/message_boxes.h"
#include "project/browser/file_view.h"
#include "project/chosen_files.h"
#include "project/file_status.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

void AddDocuments(HWND owner, ProjectScope& scope, std::string_view duplicateText = " Already in Project") {
    StringList& documents = scope.documents;
    for (const std::string& path : AskFilesToAdd(owner, {{"Any Files(*.*)", "*.*"}})) {
        // Both sides are compared as full lower-case paths, so a relative and an absolute name of
        // one file count as duplicates. The file is reported and the rest are still added.
        if (std::ranges::find(documents, ComparablePath(path), ComparablePath) != documents.end()) {
            VurlMultError("File: ", path, duplicateText);
            continue;
        }
        documents.insert(documents.begin(), path);
        SetProjectModified();
        AddDocItem(scope, path);
    }
}

}  // namespace

void AddDocToProject(HWND owner) {
    AddDocuments(owner, CurrentProject());
}

void AddDocToGroup(HWND owner, ProjectGroup& group) {
    AddDocuments(owner, group, " Already in Group Doc");
}

void AddDocToFile(HWND owner, ProjectFile& file) {
    AddDocuments(owner, file);
}

void RemoveDocItem(ProjectScope& scope, std::string_view path) {
    const auto document = std::ranges::find(scope.documents, path);
    if (document == scope.documents.end()) return;
    // The item goes first: path may be a view of the stored string, which the erase destroys.
    RemoveDocumentItem(scope, path);
    scope.documents.erase(document);
    SetProjectModified();
}

}  // namespace vurl
