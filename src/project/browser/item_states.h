// The state that the item of a file, of a group and of Source Files shows.
#pragma once

#include "project/browser/tree_item_kind.h"
#include "project/model/project.h"

namespace vurl {

TreeItemKind FileItemKind(const ProjectFile& file);

// How many files wait for the next build.
struct PendingWork {
    int stale = 0;
    int marked = 0;

    bool operator==(const PendingWork&) const = default;
};

// What one file adds to the groups above it and to Source Files.
PendingWork PendingWorkOf(const ProjectFile& file);

TreeItemKind GroupItemKind(PendingWork work);
TreeItemKind SourceFilesItemKind(PendingWork work);

}  // namespace vurl
