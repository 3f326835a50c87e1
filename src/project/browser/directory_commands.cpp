#include "project/browser/directory_commands.h"

#include <shellapi.h>

#include "base/paths.h"
#include "base/win/files.h"
#include "frame/directory_dialogs.h"
#include "frame/message_boxes.h"
#include "frame/status_bar.h"
#include "project/browser/directory_items.h"
#include "project/browser/file_view.h"
#include "project/browser/item_files.h"
#include "project/browser/list_dialogs.h"
#include "project/browser/project_pane.h"
#include "project/clean.h"
#include "project/file_status.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;

// True when it has become the current directory. One that cannot be made is told by the label,
// which names the old directory again.
bool ConfirmDirectory(std::string_view directory) {
    if (!IsDirectory(directory) &&
        (!VurlQuestion("Create Directory", "Directory: ", directory, " does not Exist. Create it ? ") ||
         !MakeDirectoryPath(directory))) {
        return false;
    }
    return ChangeToDirectory(directory);
}

// The relative paths of the project's files now lead elsewhere.
void AdoptCurrentDirectory() {
    const WaitCursor wait;
    SetProjectDirectory(CurrentDirectory());
    RefreshProjectStatus();
    SetProjectModified();
}

std::string StoredDirectory(std::string_view chosen) {
    if (chosen.empty()) return {};
    const std::string canonical = CanonicalPath(RelativeDirPath(chosen));
    return canonical.empty() || canonical == "." ? ".\\" : canonical;
}

void EditOutputDirectory(std::string_view caption, std::string& setting, CleanChoice generated) {
    const std::optional<std::string> chosen = EditDirectory(caption, setting);
    if (!chosen) return;
    SetProjectModified();
    CleanProject(generated);
    setting = StoredDirectory(*chosen);
    RefreshProjectLabels();
}

bool Recycle(HWND owner, std::string_view path) {
    // A relative name would be deleted for good.
    const std::string list = FullPath(path) + '\0';
    SHFILEOPSTRUCTA operation{
        .hwnd = owner, .wFunc = FO_DELETE, .pFrom = list.c_str(), .fFlags = FOF_ALLOWUNDO | FOF_SILENT};
    SHFileOperationA(&operation);
    return !operation.fAnyOperationsAborted;
}

// The kind of the project's own item under which an item lies.
Kind BranchOf(TreeItem item) {
    while (item.handle && item.Parent().Kind() != Kind::Project) item = item.Parent();
    return item.Kind();
}

}  // namespace

void ChangeProjectDirectory() {
    if (!SetWorkingDirectory()) return;
    CloseDirectoryItem(ProjectItem(Kind::ProjectDirectory));
    AdoptCurrentDirectory();
}

void MoveProjectDirectory(std::string_view typed) {
    if (!typed.empty() && ConfirmDirectory(LowerCase(typed))) AdoptCurrentDirectory();
}

void EditListingDirectory() {
    EditOutputDirectory("Listings(s) Directory", CurrentProject().listingDirectory, {.listings = true});
}

void EditObjectDirectory() {
    EditOutputDirectory("Object(s) Directory", CurrentProject().objectDirectory, {.objects = true});
}

void EditSearchPaths(HTREEITEM paths) {
    const bool includes = FileViewTree().Kind(paths) == Kind::IncludePaths;
    std::string& setting = includes ? CurrentProject().includePath : CurrentProject().objectPath;
    const auto list = EditPathList(includes ? "Include Path Editor" : "Object Path Editor", setting);
    if (!list) return;
    setting = *list;
    RefreshProjectLabels();
    RefreshPathsItem(paths);
}

void RefreshPathsItem(HTREEITEM paths) {
    RelistSearchPaths(paths);
    SetProjectModified();
}

void EditTreeFilter(HTREEITEM item) {
    const bool includes = FileViewTree().Kind(item) == Kind::IncludePaths;
    if (!EditFilters(includes ? CurrentProject().includeFilter : CurrentProject().directoryFilter)) return;
    RefreshProjectLabels();
    if (includes) {
        RelistSearchPaths(item);
    } else {
        CloseDirectoryItem(item);
    }
}

void DeleteTreeFile(const TreeItem& item) {
    const std::string path = PathOfItem(item);
    const Kind branch = BranchOf(item);
    // Without a name, the full path would be that of the project directory.
    if (path.empty() || IsDirectory(path) || !Recycle(item.tree.Handle(), path)) return;
    if (branch == Kind::ProjectDirectory) {
        RelistProjectDirectory();
        RefreshProjectStatus();
    } else if (branch == Kind::IncludePaths || branch == Kind::ObjectPaths) {
        RelistSearchPaths(ProjectItem(branch));
    }
}

}  // namespace vurl
