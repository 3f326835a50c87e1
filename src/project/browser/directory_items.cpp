#include "project/browser/directory_items.h"

#include <unordered_map>

#include "base/paths.h"
#include "base/win/files.h"
#include "build/tools/installed_tools.h"
#include "frame/status_bar.h"
#include "project/browser/directory_listing.h"
#include "project/browser/file_view.h"
#include "project/browser/project_pane.h"
#include "project/file_status.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;

std::string DirectoryOfItem(HTREEITEM item) {
    const std::string& root = CurrentProject().directory;
    return FileViewTree().Kind(item) == Kind::ProjectDirectory ? root
                                                               : JoinPath(root, PathOfListedItem(item));
}

// The items of the files that are still there stay, and with them the selection and the scroll position.
void AddDirFilesToTree(HTREEITEM directory) {
    const ProjectTree tree = FileViewTree();
    std::unordered_map<std::string, HTREEITEM> shown;
    HTREEITEM previous = TVI_FIRST;
    for (const HTREEITEM child : tree.Children(directory)) {
        if (tree.Kind(child) == Kind::ListedFile) {
            shown.emplace(tree.Label(child), child);
        } else {
            previous = child;
        }
    }
    const StringList names =
        FileNames(RealDisk(), DirectoryOfItem(directory), CurrentProject().directoryFilter);
    for (const std::string& name : names) {
        const auto kept = shown.extract(name);
        previous = kept ? kept.mapped() : tree.InsertTreeItem(directory, name, Kind::ListedFile, previous);
    }
    for (const auto& [name, gone] : shown) tree.Delete(gone);
}

void RefreshDirectoryTree(HTREEITEM directory) {
    const ProjectTree tree = FileViewTree();
    if (!tree.IsExpanded(directory)) return;
    for (const HTREEITEM child : tree.Children(directory)) RefreshDirectoryTree(child);
    AddDirFilesToTree(directory);
    if (!tree.HasChildren(directory)) CloseDirectoryItem(directory);
}

void AddSearchDirectory(HTREEITEM paths, std::string_view directory, const StringList& files) {
    if (directory.empty()) return;
    const ProjectTree tree = FileViewTree();
    const HTREEITEM item = tree.InsertTreeItem(paths, directory, Kind::SearchDirectory);
    for (const std::string& name : files) tree.InsertTreeItem(item, name, Kind::ListedFile);
    // In the tree's own order, which is not that of the names in lower case ("_a.h" before "1.h").
    tree.SortChildren(item);
}

void AddIncludeDirs(HTREEITEM paths, std::string_view statusText) {
    const ScopedStatus status{LeftStatus, statusText};
    const ProjectRecord& project = CurrentProject();
    std::vector<std::string_view> directories = Split(project.includePath, kPathListSeparators);
    directories.insert(directories.begin(), CompilerIncludeDir());
    for (const std::string_view directory : directories) {
        AddSearchDirectory(paths, directory, FileNames(RealDisk(), directory, project.includeFilter));
    }
}

void AddObjectDirs(HTREEITEM paths, std::string_view statusText) {
    const ScopedStatus status{LeftStatus, statusText};
    for (const std::string_view directory : Split(CurrentProject().objectPath, kPathListSeparators)) {
        AddSearchDirectory(paths, directory, ObjectFileNames(RealDisk(), directory));
    }
}

}  // namespace

void AddDirectoryToTree(HTREEITEM directory) {
    const ProjectTree tree = FileViewTree();
    const WaitCursor wait;
    tree.DeleteTreeChildren(directory);
    for (const std::string& name : SubDirectoryNames(RealDisk(), DirectoryOfItem(directory))) {
        tree.InsertTreeItem(directory, name, Kind::SubDirectory);
    }
    AddDirFilesToTree(directory);
    tree.ShowButton(directory, tree.HasChildren(directory) || tree.Kind(directory) == Kind::ProjectDirectory);
}

void CloseDirectoryItem(HTREEITEM directory) {
    const ProjectTree tree = FileViewTree();
    tree.Collapse(directory);
    tree.DeleteTreeChildren(directory);
    tree.ShowButton(directory, true);
}

void RefreshDirectoryItem(HTREEITEM directory) {
    const WaitCursor wait;
    RefreshDirectoryTree(directory);
}

void RelistProjectDirectory() {
    const HTREEITEM directory = ProjectItem(Kind::ProjectDirectory);
    if (!directory) return;
    const ScopedStatus status{LeftStatus, "Updating Directory. Please Wait...."};
    RefreshDirectoryItem(directory);
}

void SetProjectDirectory(std::string_view directory) {
    ProjectRecord& project = CurrentProject();
    project.directory = LowerCase(directory);
    // The file names its directory once that is not its own folder: the relative paths of the files
    // added from now on lead from there.
    project.directoryGiven |=
        !EqualsIgnoringCase(FullPath(DirectoryPart(project.filePath)), FullPath(project.directory));
    SetProjectModified();
    RefreshProjectLabels();
    // The sub-directories that are shown are those of the old one.
    const HTREEITEM item = ProjectItem(Kind::ProjectDirectory);
    if (!FileViewTree().IsExpanded(item)) return;
    const ScopedStatus status{LeftStatus, "Updating Directory. Please Wait...."};
    CloseDirectoryItem(item);
    FileViewTree().Expand(item);
}

void AddSearchPathItems(HTREEITEM project) {
    AddIncludeDirs(FileViewTree().InsertTreeItem(project, "", Kind::IncludePaths),
                   "Expanding Include Directories. Please Wait ....");
    AddObjectDirs(FileViewTree().InsertTreeItem(project, "", Kind::ObjectPaths),
                  "Expanding Object Directories. Please Wait ....");
}

void RelistSearchPaths(HTREEITEM paths) {
    if (!paths) return;
    const ProjectTree tree = FileViewTree();
    const WaitCursor wait;
    const FileViewBatch batch;
    tree.DeleteTreeChildren(paths);
    if (tree.Kind(paths) == Kind::IncludePaths) {
        AddIncludeDirs(paths, "Updating Include Directories. Please Wait ....");
    } else {
        AddObjectDirs(paths, "Updating Object Directories. Please Wait ....");
        tree.SortChildren(paths);
    }
}

std::string PathOfListedItem(HTREEITEM item) {
    const ProjectTree tree = FileViewTree();
    const HTREEITEM parent = tree.Parent(item);
    const Kind kind = tree.Kind(parent);
    const bool nested = kind == Kind::SubDirectory || kind == Kind::SearchDirectory;
    return JoinPath(nested ? PathOfListedItem(parent) : "", tree.Label(item));
}

}  // namespace vurl
