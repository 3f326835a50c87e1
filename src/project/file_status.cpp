/*
 * Changes the state flags of project files and brings their File View items up to date. The
 * commands for groups and for the project collect a list of files, narrow it by kind or level, and
 * run the single-file operation on it. Saving and restoring a file meet in one routine, which
 * decides what has to be rebuilt.
 */
#include "project/file_status.h"

#include <vector>

#include "base/paths.h"
#include "base/win/files.h"
#include "base/win/process.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "project/browser/file_view.h"
#include "project/model/current_project.h"
#include "project/up_to_date.h"

namespace vurl {
namespace {

using Files = std::vector<ProjectFile*>;

Files ProjectFiles(bool withGroups) {
    Files files = AllFiles(CurrentProject());
    if (!withGroups) std::erase_if(files, [](const ProjectFile* file) { return file->group != nullptr; });
    return files;
}

Files OfKind(Files files, BuildFileKind kind) {
    std::erase_if(files, [kind](const ProjectFile* file) { return GetBuildFileKind(file->path) != kind; });
    return files;
}

// The batch object spans the whole loop, so the item updates of all the files fall within it.
void ForEach(const Files& files, void (*operation)(ProjectFile&)) {
    const FileViewBatch batch;
    for (ProjectFile* file : files) operation(*file);
}

void ExploreDirectory(std::string_view directory) {
    if (!directory.empty()) ExploreFolder(IsAbsolutePath(directory) ? directory : FullPath(directory));
}

}  // namespace

void SetProjectModified(bool modified) {
    if (!IsProjectOpen()) return;
    ProjectRecord& project = CurrentProject();
    // Setting the flag twice leaves the title alone. Clearing goes through even when the flag is
    // clear already, which puts a new file path into the title after opening or saving under
    // another name.
    if (modified && project.modified) return;
    project.modified = modified;
    SetMainTitle(CatStrings(project.filePath, modified ? " *" : ""));
}

void MarkFile(ProjectFile& file) {
    file.marked = true;
    UpdateFileItem(file);
}

void MarkGroup(ProjectGroup& group) {
    ForEach(AllFiles(group), MarkFile);
}

void MarkGroupOfType(ProjectGroup& group, BuildFileKind kind) {
    ForEach(OfKind(AllFiles(group), kind), MarkFile);
}

void MarkProjectFiles(bool withGroups) {
    ForEach(ProjectFiles(withGroups), MarkFile);
}

void MarkProjectFilesOfKind(BuildFileKind kind) {
    ForEach(OfKind(AllFiles(CurrentProject()), kind), MarkFile);
}

void TouchFile(ProjectFile& file) {
    // A failure leaves the flag and the item as they were; in a group the remaining files are
    // still touched.
    if (!SetModifiedNow(file.path)) {
        VurlMultError("Can't Touch File: ", file.path, " (Non existant or locked by another program)");
        return;
    }
    file.outOfDate = true;
    UpdateFileItem(file);
}

void TouchGroup(ProjectGroup& group) {
    ForEach(AllFiles(group), TouchFile);
}

void TouchGroupFiles(bool withGroups) {
    ForEach(ProjectFiles(withGroups), TouchFile);
}

void ToggleFileExcluded(ProjectFile& file) {
    file.excluded = !file.excluded;
    SetProjectModified();
    // Sets the flag but does not clear it: a file that was out of date stays so.
    if (UpToDateCheck{}.NeedsBuild(file)) file.outOfDate = true;
    UpdateFileItem(file);
}

void RefreshProjectStatus() {
    UpToDateCheck check;
    for (ProjectFile* file : AllFiles(CurrentProject())) check.Refresh(*file);
    UpdateAllFileItems();
}

void MarkSavedFileInProject(std::string_view path) {
    UpToDateCheck check;
    if (ProjectFile* saved = FindProjectFile(CurrentProject(), FullPath(path))) {
        // A file that was missing until now is looked at again. This comes before the flag is set,
        // so that the refresh cannot undo it.
        if (!saved->exists) check.Refresh(*saved);
        saved->outOfDate = true;
        UpdateFileItem(*saved);
        return;
    }
    for (ProjectFile* file : AllFiles(CurrentProject())) {
        // Files already due for a build skip the dependency check.
        if (!file->outOfDate && !file->marked && check.NeedsBuild(*file)) MarkFile(*file);
    }
}

void RestoreBackup(ProjectFile& file) {
    // The suffix is added to the whole name: main.c has its copy in main.c.sav.
    const std::string backup = file.path + ".sav";
    if (!FileExists(backup)) {
        VurlMultInfo("No Backup for file: ", file.path);
    } else if (SafeCopyFile(backup, file.path)) {
        MarkSavedFileInProject(file.path);
    } else {
        VurlMultError("Can't write ", file.path);
    }
}

void ExploreListingDir() {
    ExploreDirectory(CurrentProject().listingDirectory);
}

void ExploreObjectDir() {
    ExploreDirectory(CurrentProject().objectDirectory);
}

}  // namespace vurl
