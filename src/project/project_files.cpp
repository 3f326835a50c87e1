/*
 * Adds sources, headers and libraries to the current project and removes them, changing the
 * record, the tree and the modified mark together. Sources go through a FileAdder that lives for
 * one command and remembers which paths are known, while headers and libraries are compared with
 * their own list. A removal takes the tree item away first, while the record it stands for still
 * exists, and erases the record after that.
 */
#include "project/project_files.h"

#include <shellapi.h>

#include <algorithm>
#include <unordered_set>

#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/win/files.h"
#include "build/tools/installed_tools.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/progress_dialog.h"
#include "frame/status_bar.h"
#include "project/browser/file_view.h"
#include "project/chosen_files.h"
#include "project/file_status.h"
#include "project/groups.h"
#include "project/model/current_project.h"
#include "project/model/group_names.h"
#include "project/up_to_date.h"

namespace vurl {
namespace {

constexpr std::string_view kAlreadyThere = " Already in Project";

// Adds the files of one command. It knows those of the project, so no list is searched for each.
class FileAdder {
public:
    FileAdder() {
        for (const ProjectFile* file : AllFiles(CurrentProject())) known_.insert(ComparablePath(file->path));
    }

    // The adding methods do not test for duplicates themselves, so a caller must ask here first.
    bool Has(std::string_view path) const { return known_.contains(ComparablePath(path)); }

    // A null group means the project itself.
    void AddSorted(ProjectGroup* group, const std::string& path) {
        Admit(InsertProjectFile(CurrentProject(), group, path), true, ItemPlace::Sorted);
    }

    // A dropped file and the editor's go first in the list, and last in the tree.
    void AddInFront(std::string_view path, bool abbreviate) {
        // The record is created in its final place before it is filled, because Admit hands a
        // reference to it on to the tree.
        ProjectFile& file = CurrentProject().files.emplace_front();
        file.path = path;
        file.kind = GetBuildFileKind(path);
        Admit(file, abbreviate, ItemPlace::Last);
    }

private:
    void Admit(ProjectFile& file, bool abbreviate, ItemPlace place) {
        // Recorded at once, so a path that comes twice in the same command is refused the second
        // time. The tree comes last, when the name and the status of the record are set.
        known_.insert(ComparablePath(file.path));
        file.displayName = DisplayName(file.path, abbreviate);
        check_.Refresh(file);
        SetProjectModified();
        AddFileToTree(file, place);
    }

    std::unordered_set<std::string> known_;
    UpToDateCheck check_;
};

void AddChosenFiles(HWND owner, ProjectGroup* group, std::string title) {
    const StringList paths = AskFilesToAdd(
        owner, GetSourceFileFilter({.c = true, .assembler = true, .all = true}), std::move(title));
    std::optional<ProgressDialog> progress;
    // A single file, or files for a group, are added without the dialog.
    if (!group && paths.size() > 1) progress.emplace("ADDPROGRESS", static_cast<int>(paths.size()));

    FileAdder adder;
    for (const std::string& path : paths) {
        if (progress) {
            progress->Step();
            progress->ShowFile(FileNamePart(path));
        }
        if (adder.Has(path)) {
            // A duplicate is reported and the rest of the files are still added.
            VurlMultError("File: ", path, kAlreadyThere);
        } else {
            adder.AddSorted(group, path);
        }
    }
}

// A dropped file keeps its full path.
void AddProjectFile(FileAdder& adder, std::string_view path) {
    adder.AddInFront(LowerCase(path), IsOn(Option::AbbreviateNames));
}

// Passes over the files that are in the project already without a word, as they may be many.
void AddProjectDirectory(FileAdder& adder, std::string_view directory) {
    const WaitCursor wait;
    const FileViewBatch batch;
    for (const DirectoryEntry& entry : ListDirectory(directory)) {
        const std::string path = JoinPath(directory, entry.name);
        // Subdirectories are passed over, not entered: dropping "src" adds "src\a.c" but not
        // "src\sub\b.c". Nothing is filtered by extension, so every other new file is added,
        // whatever its kind.
        if (!entry.isDirectory && !adder.Has(path)) AddProjectFile(adder, path);
    }
}

StringList TakeDroppedPaths(HDROP drop) {
    constexpr UINT kCountThem = 0xFFFFFFFF;
    // Releases the drop on every way out, so the handle must not be used once this function has
    // returned.
    const ScopeExit finish{[drop] { DragFinish(drop); }};
    StringList paths(DragQueryFileA(drop, kCountThem, nullptr, 0));
    for (UINT index = 0; index < paths.size(); ++index) {
        std::string& path = paths[index];
        // Without a buffer the call gives the length less the terminating null, while the next
        // call wants a size that includes it. "C:\a.c" gives 6, so the string gets 6 characters
        // and the size passed is 7; the null falls on the string's own terminator.
        path.resize(DragQueryFileA(drop, index, nullptr, 0));
        DragQueryFileA(drop, index, path.data(), static_cast<UINT>(path.size() + 1));
    }
    return paths;
}

FileFilters LibraryFilter() {
    const std::string_view first = TargetSuffixes().empty() ? std::string_view{} : TargetSuffixes().front();
    // A suffix of four characters is used whole, any other is cut to at most three: ".abc" gives
    // "*.abc", ".abcd" gives "*.ab", and no suffix at all gives "*".
    const std::string pattern = CatStrings('*', first.size() == 4 ? first : first.substr(0, 3));
    return {{CatStrings("Lib Files(", pattern, ')'), pattern},
            {"Lib Files(*.lib)", "*.lib"},
            {"Any Files(*.*)", "*.*"}};
}

void AddListNodes(const StringList& paths, std::list<ProjectListNode>& nodes, std::string_view what,
                  void (*addItem)(ProjectListNode&)) {
    const auto comparable = [](const ProjectListNode& node) { return ComparablePath(node.path); };
    for (const std::string& path : paths) {
        // The list is searched again for each path, so a path chosen twice is also caught.
        if (std::ranges::find(nodes, ComparablePath(path), comparable) != nodes.end()) {
            VurlMultError(what, path, kAlreadyThere);
            continue;
        }
        // Each new node goes in front, so choosing a and then b leaves b before a. A std::list
        // keeps its nodes in place, so the node given to addItem stays where it is as others are
        // added.
        nodes.push_front({path, DisplayName(path, true)});
        SetProjectModified();
        addItem(nodes.front());
    }
}

// The node is destroyed here; the caller's reference is dead afterwards.
void RemoveListNode(std::list<ProjectListNode>& nodes, const ProjectListNode& node) {
    RemoveListNodeItem(node);
    EraseRecord(nodes, node);
    SetProjectModified();
}

}  // namespace

void AddFilesToProject(HWND owner) {
    AddChosenFiles(owner, nullptr, "Add File");
}

void AddFilesToGroup(HWND owner, ProjectGroup& group) {
    AddChosenFiles(owner, &group, "Add File To Group");
}

void AddHeadersToProject(HWND owner) {
    const FileFilters filters{{"h Files(*.h)", "*.h"}, {"hh Files(*.hh)", "*.hh"}, AllFilesFilter()};
    AddListNodes(AskFilesToAdd(owner, filters), CurrentProject().headers, "Header File: ", AddHeaderItem);
}

void AddLibrariesToProject(HWND owner) {
    AddListNodes(AskFilesToAdd(owner, LibraryFilter()), CurrentProject().libraries,
                 "Library File: ", AddLibraryItem);
}

void DropFilesOnProject(WPARAM drop) {
    FileAdder adder;
    // The paths are copied and the drop is released before the first message box can open.
    for (const std::string& path : TakeDroppedPaths(reinterpret_cast<HDROP>(drop))) {
        if (adder.Has(path)) {
            VurlMultError(path, kAlreadyThere);
        } else if (!IsDirectory(path)) {
            // Refusing a directory in the question below skips only that one; the remaining paths
            // are still handled.
            AddProjectFile(adder, path);
        } else if (OkCancelBox("Add Directory", "Add All Files from ", path)) {
            AddProjectDirectory(adder, path);
        }
    }
}

void AddEditToProject(std::string_view path) {
    FileAdder adder;
    if (adder.Has(path)) {
        VurlWarning("File Already in Project");
    } else {
        // The display name is always abbreviated here, whereas that of a dropped file follows the
        // option.
        adder.AddInFront(path, true);
    }
}

// Every top-level record with this path is removed, should there be more than one. The loop is
// sure to end because RemoveProjectFile refuses only files in a group, and those stop the loop
// before it is called.
void RemoveEditFromProject(std::string_view path) {
    ProjectRecord& project = CurrentProject();
    ProjectFile* file = FindProjectFile(project, path);
    if (!file) {
        VurlWarning("File Not In Project");
    } else if (file->group) {
        // One in a group is removed only in the File View, where its group is seen; the command
        // says so rather than do nothing.
        VurlWarning(CatStrings("File: ", file->path, " is in File Group ", GroupPath(*file->group),
                               "\nRemove it in the File View"));
    }
    // Top-level files are found first.
    for (; file && !file->group; file = FindProjectFile(project, path)) RemoveProjectFile(*file);
}

void RemoveProjectFile(ProjectFile& file) {
    // Only the exact path "vector.c" in an implicit group is protected; the same path at top level
    // or in another group can be removed.
    if (file.path == "vector.c" && file.group && IsImplicitGroup(*file.group)) {
        VurlError("Can't Remove Implicit file");
        return;
    }
    RemoveFileTreeItem(file);
    // The record is erased from the list that holds it, the project's own or its group's, so the
    // group must be read from the file before this.
    EraseRecord(FilesUnder(CurrentProject(), file.group), file);
    SetProjectModified();
}

void RemoveProjectHeader(ProjectListNode& header) {
    RemoveListNode(CurrentProject().headers, header);
}

void RemoveProjectLibrary(ProjectListNode& library) {
    RemoveListNode(CurrentProject().libraries, library);
}

}  // namespace vurl
