/*
 * Opens, creates, saves and closes the one current project, and keeps title, menus and panes in
 * line with it. The commands that replace or close the project first offer to save it, and stop if
 * the user cancels or the save fails. Opening and creating then take separate ways: one reads a
 * file, the other builds a record from the chosen target and the default tool commands. Both
 * announce the project before its browser is created.
 */
#include "project/lifecycle.h"

#include <algorithm>

#include "base/paths.h"
#include "base/win/common_dialogs.h"
#include "base/win/files.h"
#include "build/tools/installed_tools.h"
#include "editor/edit_files.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/output_pane.h"
#include "frame/status_bar.h"
#include "project/analysis/data_view.h"
#include "project/browser/project_pane.h"
#include "project/default_project.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "project/project_menu.h"
#include "project/project_store.h"
#include "project/targets/generated_files.h"
#include "project/targets/targets.h"

namespace vurl {
namespace {

constexpr std::string_view kProjectExists = "Project Already Exists ";

// False stops the command that asked: the user cancelled, or the project could not be saved.
bool OfferToSave(std::string_view title, std::string_view question) {
    // An unchanged project is let through without a question.
    if (!CurrentProject().modified) return true;
    const Answer answer = VurlConfirm(title, question);
    return answer == Answer::No || (answer == Answer::Yes && SaveProject());
}

FileDialog ProjectDialog(std::string title) {
    return {.owner = MainWindow(), .title = std::move(title), .filters = ProjectFileFilter()};
}

// Nothing when the user cancels, or will not have a project replaced. A new project must lie in a
// folder that is there: it works in that folder at once.
std::optional<std::string> AskProjectToWrite(std::string title, bool folderMustExist) {
    FileDialog dialog = ProjectDialog(std::move(title));
    dialog.defaultExtension = ProjectExtension();
    dialog.folderMustExist = folderMustExist;
    const auto path = AskFileToSave(dialog);
    return path && MayOverwrite(*path, kProjectExists) ? path : std::nullopt;
}

std::optional<std::string> OpenProjectDialog() {
    return AskFileToOpen(ProjectDialog("Open Project"));
}

std::optional<std::string> NewProjectDialog() {
    return AskProjectToWrite("Create New Project", true);
}

// The path to save under.
std::string ConvertOldProjectExtension(const std::string& path) {
    // The question is reached just for the old extension, in upper or lower case; a refusal keeps
    // the path.
    if (!LowerCase(path).ends_with(kOldProjectExtension) ||
        !VurlQuestion("Project Save", "Project uses old style extension (.prj)\n",
                      "Would you like to convert to new style extension ?")) {
        return path;
    }
    const std::string converted =
        path.substr(0, path.size() - kOldProjectExtension.size()) + ProjectExtension();
    // The old path is kept when the conversion changes nothing but case, or when the user will not
    // overwrite a project that has the new name.
    return !EqualsIgnoringCase(converted, path) && MayOverwrite(converted, kProjectExists) ? converted : path;
}

// A failed write leaves the path and the modified flag alone. The new path is stored before the
// flag is cleared, because clearing it builds the title from that path.
bool SaveProjectTo(const std::string& path) {
    if (!WriteProjectFile(path)) return false;
    CurrentProject().filePath = path;
    SetProjectModified(false);
    return true;
}

void AnnounceProject() {
    AddRecentProject(CurrentProject().filePath);
    RefreshRecentProjectsMenu();
    EnableProjectItems();
    onProjectOpened();
}

void ShowProjectTips() {
    const StringList& documents = CurrentProject().documents;
    const auto tips = std::ranges::find_if(
        documents, [](const std::string& path) { return LowerCase(path).ends_with("startup.tip"); });
    if (tips != documents.end()) OpenEditFile("Tips for Project", *tips);
}

void OfferToUpdateRevision(ProjectRecord& project) {
    if (project.IsOldRevision() &&
        VurlQuestion("Project Load", "\nProject created with an Older Vurl Version\n",
                     "\n        Do you want to update it ??")) {
        // The result is dropped on purpose: the project is open by now and stays usable if the
        // update cannot be written.
        static_cast<void>(WriteProjectFile(project.filePath, ForeignKeys::Keep));
    }
}

void DeleteLinkTemps() {
    for (const std::string_view suffix : {kExtractedTemplate, kPreprocessedTemplate}) DeleteLinkTemp(suffix);
}

// Builds the record without touching the current project. The default project must be filled by
// then, since the tool and debugger commands are copied from it. The names in angle brackets are
// placeholders for the user to replace.
std::unique_ptr<ProjectRecord> MakeProject(ProjectKind kind, const std::string& path,
                                           const TargetChoice& target) {
    auto project = std::make_unique<ProjectRecord>();
    project->kind = kind;
    project->filePath = path;
    project->baseName = BaseNameNoExt(path);
    project->directory = DirectoryPart(path);
    project->name = "<Project_Name>";
    project->description = "<Project_Description>";
    project->outputFile = kind == ProjectKind::Application ? "<Project_ExecFile>" : "<Project_LibraryFile>";
    // A generic choice leaves the target empty, and code that tests project.target then treats the
    // project as having none.
    if (!target.generic) project->target = target;
    project->librarian.createNew = true;

    const ProjectRecord& defaults = DefaultProject();
    project->qobj.commandLine = defaults.qobj.commandLine;
    project->qprd.commandLine = defaults.qprd.commandLine;
    project->qlabs.commandLine = defaults.qlabs.commandLine;
    project->qhex.commandLine = defaults.qhex.commandLine;
    project->debuggers[0].command = defaults.debuggers[0].command;
    return project;
}

void StartProject(std::unique_ptr<ProjectRecord> made) {
    // The pane goes before the record that it shows is replaced.
    DestroyProjectPane();
    SetCurrentProject(std::move(made));
    // Works on the open project, so it must follow the replacement. A new project counts as
    // changed because its file has not been written.
    SetProjectModified();

    ProjectRecord& project = CurrentProject();
    ChangeToDirectory(project.directory);
    MakeProjectFolders();
    DeleteLinkTemps();
    // The flags belong to the installed tools, not to the record, so those of the previous project
    // would otherwise carry over.
    CompilerList().front().userFlags.clear();
    AssemblerList().front().userFlags.clear();
    ApplyTargetOptions(project);

    AnnounceProject();
    if (project.target && project.target->vectorsAutomatic) GenerateVectorFile(project, true);
    GenerateAutomaticLinkFile();
    // Comes last, when the vector and link files have been generated.
    CreateProjectBrowser();
}

void LoadDataBase() {
    if (!IsOn(Option::ProjectAnalysisEnabled)) return;
    const ScopedStatus status{MiddleStatus, "Loading Project data base info"};
    BuildDataView(0, AnalysisMode::ReadOnly);
}

}  // namespace

bool NeedProject() {
    if (!IsProjectOpen()) VurlWarning("No Current Project");
    return IsProjectOpen();
}

// Does not offer to save the project that is open; callers do that first. When the file cannot be
// read, none of the later steps run.
bool OpenProject(std::string_view path) {
    if (!ReadProjectFile(FullPath(path))) return false;
    SetProjectModified(false);
    AnnounceProject();
    CreateProjectBrowser();
    ShowProjectTips();
    OfferToUpdateRevision(CurrentProject());
    LoadDataBase();
    DeleteLinkTemps();
    return true;
}

bool SaveProject() {
    const std::string oldPath = CurrentProject().filePath;
    const std::string path = ConvertOldProjectExtension(oldPath);
    if (!SaveProjectTo(path)) return false;
    // The old file is deleted only after the converted one has been written, so a failed save
    // leaves it in place. Without a conversion the paths are equal and nothing is deleted.
    if (path != oldPath) RemoveFile(oldPath);
    return true;
}

bool SaveProjectAs() {
    const auto path = AskProjectToWrite("Save Project As", false);
    if (!path) return false;

    // The relative paths of the files lead nowhere from another folder, so a file there names the directory.
    ProjectRecord& project = CurrentProject();
    // Both values are kept because they must change before the write, which puts them into the
    // file, and must come back if it fails.
    const bool wasGiven = project.directoryGiven;
    std::string asRead = project.directoryAsRead;
    if (!EqualsIgnoringCase(DirectoryPart(FullPath(*path)), DirectoryPart(FullPath(project.filePath)))) {
        // A relative directory would lead elsewhere from the new folder.
        project.directoryAsRead.clear();
    }
    // Saving a project of C:\work as D:\copy\demo sets the flag, as D:\copy is not the project
    // directory. The |= keeps a flag that was set before, even when the folders agree.
    project.directoryGiven |=
        !EqualsIgnoringCase(FullPath(DirectoryPart(*path)), FullPath(project.directory));
    if (SaveProjectTo(*path)) return true;
    project.directoryGiven = wasGiven;
    project.directoryAsRead = std::move(asRead);
    return false;
}

void LoadProject() {
    // The save question comes before the file dialog; cancelling the dialog afterwards leaves the
    // current project open.
    if (!OfferToSave("Project", "Save Current Project ?")) return;
    if (const auto path = OpenProjectDialog()) OpenProject(*path);
}

void OpenRecentProject(int id) {
    const std::string path = RecentProject(id);
    if (!OfferToSave("Project", "Quit and Save Current Project ?")) return;
    // Only a project named on the command line may be new.
    if (FileExists(path)) {
        OpenProject(path);
    } else {
        VurlMultError("Can't Open file: ", path);
    }
}

void NewProject(ProjectKind kind) {
    const auto target = SelectTarget(kind);
    if (!target) return;
    const auto path = NewProjectDialog();
    // The order matters: target and path are settled before the user is asked to save, and the
    // defaults are reloaded just before MakeProject copies them. A refusal or failure at any step
    // leaves the current project open.
    if (path && OfferToSave("Project", "Save Current Project ?") && ReloadDefaultToolCommands())
        StartProject(MakeProject(kind, *path, *target));
}

void QuitProject() {
    if (!IsProjectOpen() || !OfferToSave("Quit Project", "Save Changes before ?")) return;
    DestroyProjectPane();
    DestroyTabbedHost();
    // The pane and the tabbed host are taken down while the record still exists.
    SetCurrentProject(nullptr);
    // Set directly, since SetProjectModified does nothing once no project is open.
    SetMainTitle("");
    EnableProjectItems();
    onProjectClosed();
}

// False means that the program must stay open: the user cancelled, or the save failed.
bool SaveProjectQuery() {
    return OfferToSave("Exit", "Save Project Changes before Closing ?");
}

}  // namespace vurl
