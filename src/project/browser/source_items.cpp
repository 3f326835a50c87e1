#include "project/browser/source_items.h"

#include <map>
#include <unordered_map>
#include <utility>

#include "base/win/files.h"
#include "frame/options.h"
#include "project/browser/dependency_items.h"
#include "project/browser/file_view.h"
#include "project/browser/item_states.h"
#include "project/browser/project_pane.h"
#include "project/browser/tree_host.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;
using SortedItems = std::multimap<std::string, HTREEITEM>;

// A group or Source Files. Its own items come first, then its groups, then its files.
struct Folder {
    HTREEITEM item;
    Folder* parent;
    HTREEITEM lastOwnItem = TVI_FIRST;
    HTREEITEM firstGroup = nullptr;  // one put before the sorted ones
    SortedItems groups;
    SortedItems files;  // by display name in lower case
    PendingWork work;   // of all the files below it
};

struct ShownFile {
    Folder* folder;
    SortedItems::iterator place;
    Kind kind;
    PendingWork work;
    bool opened = false;
};

std::unordered_map<const ProjectGroup*, Folder> folders;  // Source Files is that of null
std::unordered_map<const ProjectFile*, ShownFile> shownFiles;

template <typename Key, typename Value>
Value* Find(std::unordered_map<const Key*, Value>& map, const Key* key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

// The last item whose name is not greater; without one, the item that the list follows.
HTREEITEM FindTreeInsertPos(const SortedItems& items, const std::string& name, HTREEITEM beforeAll) {
    const auto next = items.upper_bound(name);
    return next == items.begin() ? beforeAll : std::prev(next)->second;
}

HTREEITEM FindFileInsertPos(const Folder& folder, const std::string& name) {
    const HTREEITEM beforeAll = !folder.groups.empty() ? folder.groups.rbegin()->second
                                : folder.firstGroup    ? folder.firstGroup
                                                       : folder.lastOwnItem;
    return FindTreeInsertPos(folder.files, name, beforeAll);
}

Kind KindOf(const Folder& folder) {
    return folder.parent ? GroupItemKind(folder.work) : SourceFilesItemKind(folder.work);
}

// Changes what a file adds to its group, to the groups above that and to Source Files.
void UpdateGroupChain(ShownFile& file, PendingWork work) {
    const PendingWork before = std::exchange(file.work, work);
    for (Folder* folder = file.folder; folder; folder = folder->parent) {
        const Kind shown = KindOf(*folder);
        folder->work.stale += work.stale - before.stale;
        folder->work.marked += work.marked - before.marked;
        if (KindOf(*folder) != shown) FileViewTree().SetKind(folder->item, KindOf(*folder));
    }
}

void CloseIfEmpty(const Folder& folder) {
    if (folder.groups.empty() && !folder.firstGroup && folder.files.empty())
        FileViewTree().SetKind(folder.item, KindOf(folder));
}

void AddFileItems(const ProjectFile& file, HTREEITEM item) {
    const ProjectTree tree = FileViewTree();
    tree.InsertTreeItem(item, "", Kind::FileDate);
    AddDocumentsFolder(file, Kind::FileDocuments);
    tree.InsertTreeItem(item, "Options ", Kind::FileOptions);
    AddDefinesFolder(file, Kind::FileDefines);
    tree.InsertTreeItem(item, " Dependencies ", Kind::Dependencies);
}

void RefreshToolItem(const ProjectFile& file, HTREEITEM item) {
    const ProjectTree tree = FileViewTree();
    const Kind kind =
        file.tool && file.tool->kind == ToolKind::Assembler ? Kind::FileAssembler : Kind::FileCompiler;
    HTREEITEM shown = tree.Child(item, Kind::FileCompiler);
    if (!shown) shown = tree.Child(item, Kind::FileAssembler);

    if (!file.tool || (!shown && file.tool->displayName.empty())) {
        tree.Delete(shown);
    } else if (!shown) {
        tree.InsertTreeItem(item, file.tool->Name(), kind, tree.Child(item, Kind::FileDocuments));
    } else {
        tree.SetLabel(shown, file.tool->Name());
        tree.SetKind(shown, kind);
    }
}

void AddGroupItems(const ProjectGroup& group, Folder& folder) {
    const ProjectTree tree = FileViewTree();
    const HTREEITEM options = tree.InsertTreeItem(folder.item, "Options", Kind::GroupOptions);
    tree.InsertTreeItem(options, "S files Options", Kind::GroupAssemblerOptions);
    tree.InsertTreeItem(options, "C files Options", Kind::GroupCompilerOptions);
    AddDefinesFolder(group, Kind::GroupDefines);
    AddDocumentsFolder(group, Kind::GroupDocuments);
    folder.lastOwnItem = tree.Child(folder.item, Kind::GroupDocuments);
}

void AddContents(ProjectGroup* group) {
    for (ProjectGroup& subGroup : GroupsUnder(CurrentProject(), group)) AddGroupToTree(subGroup);
    for (ProjectFile& file : FilesUnder(CurrentProject(), group)) AddFileToTree(file);
}

}  // namespace

void FillSourceFiles(HTREEITEM sourceFiles) {
    folders.emplace(nullptr, Folder{sourceFiles, nullptr});
    AddContents(nullptr);
}

void ForgetSourceItems() {
    shownFiles.clear();
    folders.clear();
}

void AddFileToTree(ProjectFile& file, ItemPlace place) {
    Folder* folder = Find<ProjectGroup>(folders, file.group);
    if (!folder || shownFiles.contains(&file)) return;
    std::string name = LowerCase(file.displayName);
    const Kind kind = FileItemKind(file);
    const HTREEITEM after = place == ItemPlace::Last ? TVI_LAST : FindFileInsertPos(*folder, name);
    const HTREEITEM item = FileViewTree().InsertTreeItem(folder->item, file.displayName, kind, after);
    LinkItem(item, &file);
    ShownFile& shown = shownFiles[&file] = {folder, folder->files.emplace(std::move(name), item), kind};
    UpdateGroupChain(shown, PendingWorkOf(file));
}

void RemoveFileTreeItem(const ProjectFile& file) {
    const auto entry = shownFiles.extract(&file);
    if (!entry) return;
    ShownFile& shown = entry.mapped();
    UpdateGroupChain(shown, {});
    DeleteLinkedItem(shown.place->second);
    shown.folder->files.erase(shown.place);
    CloseIfEmpty(*shown.folder);
}

void UpdateFileItem(const ProjectFile& file) {
    ShownFile* shown = Find(shownFiles, &file);
    if (!shown) return;
    const HTREEITEM item = shown->place->second;
    if (!EqualsIgnoringCase(shown->place->first, file.displayName)) {
        // Another name has another place.
        ProjectFile& record = *FindFileByItem(item);
        RemoveFileTreeItem(record);
        AddFileToTree(record);
        return;
    }
    const Kind kind = FileItemKind(file);
    if (std::exchange(shown->kind, kind) != kind) FileViewTree().SetKind(item, kind);
    if (shown->opened && FileViewTree().IsExpanded(item)) RefreshFileInfoItems(file);
    UpdateGroupChain(*shown, PendingWorkOf(file));
}

void UpdateAllFileItems() {
    const FileViewBatch batch;
    for (const ProjectFile* file : AllFiles(CurrentProject())) UpdateFileItem(*file);
}

HTREEITEM ShowFileInfoItems(const ProjectFile& file) {
    ShownFile* shown = Find(shownFiles, &file);
    if (!shown) return nullptr;
    const ProjectTree tree = FileViewTree();
    const HTREEITEM item = shown->place->second;
    if (!std::exchange(shown->opened, true)) AddFileItems(file, item);
    tree.SetLabel(tree.Child(item, Kind::FileDate), FileTimeText(ModificationTime(file.path)));
    RefreshToolItem(file, item);
    const HTREEITEM dependencies = tree.Child(item, Kind::Dependencies);
    AddFileDependencies(dependencies, file);
    return dependencies;
}

void RefreshFileInfoItems(const ProjectFile& file) {
    if (const HTREEITEM dependencies = ShowFileInfoItems(file))
        FileViewTree().SetLabel(dependencies, " Dependencies");
}

void RefreshFileNames() {
    const FileViewBatch batch;
    for (ProjectFile* file : AllFiles(CurrentProject())) {
        file->displayName = DisplayName(file->path, IsOn(Option::AbbreviateNames));
        UpdateFileItem(*file);
    }
}

namespace {

void AddGroupAfter(ProjectGroup& group, bool first) {
    Folder* parent = Find<ProjectGroup>(folders, group.parent);
    if (!parent || folders.contains(&group)) return;
    const bool named = !group.name.empty();
    const HTREEITEM sortedFrom = parent->firstGroup ? parent->firstGroup : parent->lastOwnItem;
    const HTREEITEM after = first   ? parent->lastOwnItem
                            : named ? FindTreeInsertPos(parent->groups, group.name, sortedFrom)
                                    : TVI_FIRST;
    const HTREEITEM item = FileViewTree().InsertTreeItem(parent->item, group.name, Kind::Group, after);
    LinkItem(item, &group);
    if (first) {
        parent->firstGroup = item;
    } else if (named) {
        parent->groups.emplace(group.name, item);
    }
    AddGroupItems(group, folders[&group] = {item, parent});
    AddContents(&group);
}

}  // namespace

void AddGroupToTree(ProjectGroup& group) {
    AddGroupAfter(group, false);
}

void AddGroupFirstToTree(ProjectGroup& group) {
    AddGroupAfter(group, true);
    if (const Folder* parent = Find<ProjectGroup>(folders, group.parent)) FileViewTree().Expand(parent->item);
}

void RemoveGroupItems(const ProjectGroup& group) {
    const Folder* folder = Find(folders, &group);
    if (!folder) return;
    const FileViewBatch batch;
    for (const ProjectGroup& subGroup : group.groups) RemoveGroupItems(subGroup);
    for (const ProjectFile& file : group.files) RemoveFileTreeItem(file);
    std::erase_if(folder->parent->groups,
                  [folder](const auto& entry) { return entry.second == folder->item; });
    if (folder->parent->firstGroup == folder->item) folder->parent->firstGroup = nullptr;
    DeleteLinkedItem(folder->item);
    CloseIfEmpty(*folder->parent);
    folders.erase(&group);
}

void EditGroupLabel(const ProjectGroup& group) {
    PostGroupLabelEdit(ItemOf(group));
}

}  // namespace vurl
