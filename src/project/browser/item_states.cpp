/*
 * Turns a file's flags, and the counts summed over many files, into the kind of item that shows
 * their state. Stale goes before marked at each level: one stale and five marked files still make
 * a StaleGroup.
 */
#include "project/browser/item_states.h"

namespace vurl {

TreeItemKind FileItemKind(const ProjectFile& file) {
    // The order is the precedence: a missing file shows as missing even if it is also excluded or
    // out of date.
    if (!file.exists) return TreeItemKind::MissingFile;
    if (file.excluded) return TreeItemKind::ExcludedFile;
    if (file.outOfDate) return TreeItemKind::StaleFile;
    return file.marked ? TreeItemKind::MarkedFile : TreeItemKind::File;
}

PendingWork PendingWorkOf(const ProjectFile& file) {
    // A group also answers for its missing files.
    if (file.excluded || (!file.exists && !file.group)) return {};
    return {.stale = file.outOfDate, .marked = file.marked};
}

TreeItemKind GroupItemKind(PendingWork work) {
    if (work.stale > 0) return TreeItemKind::StaleGroup;
    return work.marked > 0 ? TreeItemKind::MarkedGroup : TreeItemKind::Group;
}

TreeItemKind SourceFilesItemKind(PendingWork work) {
    if (work.stale > 0) return TreeItemKind::StaleSourceFiles;
    return work.marked > 0 ? TreeItemKind::MarkedSourceFiles : TreeItemKind::SourceFiles;
}

}  // namespace vurl
