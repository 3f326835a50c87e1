/*
 * Loads a project file into the current project, saves it, and sees to the folders and generated
 * files that go with it. A load makes the checks that can refuse it before it destroys the pane
 * and replaces the current project; problems found later are reported, but the load goes on. The
 * directory is entered before the files are examined, and the automatic link file is made last,
 * after the target's options are applied.
 */
#include "project/project_store.h"

#include "base/paths.h"
#include "base/scope_exit.h"
#include "base/win/files.h"
#include "frame/host.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/progress_dialog.h"
#include "frame/status_bar.h"
#include "project/browser/project_pane.h"
#include "project/model/current_project.h"
#include "project/model/project_file.h"
#include "project/targets/generated_files.h"
#include "project/targets/target_description.h"
#include "project/targets/targets.h"
#include "project/up_to_date.h"

namespace vurl {
namespace {

ProjectFileContext Context() {
    return {.targetPagedData = TargetPagedData(),
            .abbreviateNames = IsOn(Option::AbbreviateNames),
            .showStep = LeftStatus,
            .report = [](std::string_view text) { VurlError(text); }};
}

ViewSettings CurrentView() {
    // The values are matched by position, and three of them are bool, so the compiler would not
    // notice a wrong order.
    return {TabWidthSetting(), IsOn(Option::ShowIndentGuides), IsOn(Option::ShowLineNumbers),
            IsOn(Option::ShowFolding)};
}

void ApplyView(const ViewSettings& view) {
    SetTabWidth(view.tabWidth);
    SetOption(Option::ShowIndentGuides, view.indentGuides);
    SetOption(Option::ShowLineNumbers, view.lineNumbers);
    SetOption(Option::ShowFolding, view.folding);
}

bool CheckTargetDescription(const Profile& profile) {
    const auto target = ReadTarget(profile);
    // A project that names no target has nothing to check and passes.
    if (!target) return true;
    const std::string path = TargetDescriptionPath(InstallDirectory(), *target);
    if (FileExists(path)) return true;
    VurlMultError("Missing Target Description\n", path, "\n Load Aborted");
    return false;
}

void CheckVectorFile(ProjectRecord& project) {
    if (!project.target || !project.target->vectorsAutomatic) return;
    // The name has no directory, so the project's must be the current one by now. A base name of
    // "demo" gives "demo_vector.c".
    const std::string name = project.baseName + "_vector.c";
    if (FileExists(name)) return;
    VurlWarning(CatStrings("File: ", name, " NOT Found!!. Regenerated for target "));
    GenerateVectorFile(project, false);
}

void CheckOutputDirectory(const ProjectRecord& project, std::string_view directory, std::string_view what) {
    if (directory.empty()) return;
    // A relative directory is taken from the project's: "obj" in "c:\p" is "c:\p\obj".
    const std::string path = FullPath(project.directory, directory);
    if (IsDirectory(path)) return;
    // The directory is made only after a yes, and the error appears only if making it then fails.
    // A no leaves it missing and the load continues.
    if (VurlQuestion("Warning", "Directory: ", directory, " (", what, " Directory) \n\n Does NOT Exist. ",
                     "Would you like to Create it ?") &&
        !MakeDirectoryPath(path)) {
        VurlError("Error while Creating Directory");
    }
}

void EnterProjectDirectory(ProjectRecord& project) {
    // A failure is only reported. This has to come before the steps below, which look for files
    // and create folders by name.
    if (!ChangeToDirectory(project.directory))
        VurlMultError(
            "Project Directory: ", project.directoryGiven ? project.directoryAsRead : project.directory,
            " Does not EXIST ");
    MakeProjectFolders();
    CheckVectorFile(project);
    CheckOutputDirectory(project, project.objectDirectory, "object(s)");
    CheckOutputDirectory(project, project.listingDirectory, "listing(s)");
}

void ExamineFiles(ProjectRecord& project) {
    // Often enough for the window to stay painted.
    constexpr int kFilesBetweenMessages = 32;
    const std::vector<ProjectFile*> files = AllFiles(project);
    StringList sources;
    for (const ProjectFile* file : files) {
        const bool isSource = file->kind == BuildFileKind::C || file->kind == BuildFileKind::Assembler;
        // Only these paths are given to the check in advance, but the loop below refreshes every
        // file, the excluded ones and other kinds included.
        if (isSource && !file->excluded) sources.push_back(file->path);
    }
    UpToDateCheck check{std::move(sources)};
    int count = 0;
    for (ProjectFile* file : files) {
        // The first file counts as 0, so 70 files pump messages three times, before the files 0,
        // 32 and 64. The pointers in files are held meanwhile, so no handler may remove a file.
        if (count++ % kFilesBetweenMessages == 0) PumpBuildMessage();
        check.RefreshRead(*file);
    }
}

}  // namespace

bool ReadProjectFile(const std::string& path) {
    const ScopedStatus action{LeftStatus, "Loading Project"};
    const ScopedStatus subject{MiddleStatus, path};
    const WaitCursor wait;
    // The menu stays disabled while ExamineFiles pumps messages, so no menu command can run on a
    // half-loaded project. The ScopeExit enables it again on the early returns too.
    DisableMenuBar();
    const ScopeExit enableMenuBar{EnableMenuBar};

    onProjectLoading();
    // A project that does not exist yet starts empty. One that exists and cannot be read, taken for
    // an empty project, would be lost at the next save.
    const ProfileFile file = FileExists(path) ? ReadProfileFile(path) : ProfileFile{};
    switch (file.fault) {
        case ProfileFile::Fault::None: break;
        case ProfileFile::Fault::CannotRead: VurlMultError("Can't Open file: ", path); return false;
        case ProfileFile::Fault::NotText:
            VurlMultError("Can't Read file: ", path, kNotProfileText);
            return false;
    }
    const Profile profile{file.text};
    if (!CheckTargetDescription(profile)) return false;

    // The pane goes while the records its items stand for still exist; the next line replaces
    // them.
    DestroyProjectPane();
    SetCurrentProject(ReadProject(profile, path, Context()));
    ApplyView(ReadViewSettings(profile, TabWidthSetting()));

    ProjectRecord& project = CurrentProject();
    EnterProjectDirectory(project);
    ExamineFiles(project);
    onProjectLoaded(path);
    ApplyTargetOptions(project);
    GenerateAutomaticLinkFile();
    return true;
}

bool WriteProjectFile(const std::string& path, ForeignKeys foreignKeys) {
    const WaitCursor wait;
    // Shared by both ways of saving. Clearing the status removes the last step that WriteProject
    // showed through the context.
    const auto write = [](Profile& profile) {
        WriteProject(profile, CurrentProject(), CurrentView(), Context());
        LeftStatus("");
    };
    // Starts from an empty profile, so keys that WriteProject does not write are lost, where
    // UpdateProfile works on the existing file.
    const auto writeAnew = [&] {
        Profile profile;
        write(profile);
        return SafeWriteFile(path, profile.Text());
    };
    if (!(foreignKeys == ForeignKeys::Keep ? UpdateProfile(path, write) : writeAnew())) {
        VurlMultError("Can't write Project File: ", path);
        return false;
    }
    // Reached only when the file was written, so a failed save is never announced as saved.
    onProjectSaved(path);
    return true;
}

void MakeProjectFolders() {
    // A project can be looked at without them; whatever writes into one reports its own failure.
    for (const std::string_view folder : {kTempFolder, kGroupsFolder}) {
        static_cast<void>(MakeDirectoryPath(folder));
    }
}

void GenerateAutomaticLinkFile() {
    ProjectRecord& project = CurrentProject();
    // A project without an automatic link file keeps its linker settings; for the others any
    // earlier command file name is overwritten.
    if (!project.HasAutomaticLinkFile()) return;
    project.linker.commandFile = LowerCase(GetLinkFileName(project));
    ExtractLinkTemplate(project);
    SetProjectOutputName(project);
    UpdateLinkObjectList();
}

}  // namespace vurl
