// The Project menu, and the two items of the File menu that change the project.

#include "app/commands.h"
#include "editor/edit_closing.h"
#include "editor/edit_tabs.h"
#include "frame/directory_dialogs.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "project/analysis/data_view.h"
#include "project/clean.h"
#include "project/file_status.h"
#include "project/lifecycle.h"
#include "project/model/current_project.h"
#include "project/project_files.h"
#include "project/project_menu.h"
#include "project/up_to_date.h"
#include "resources/commands.h"

namespace vurl {
namespace {

void ToggleAssemblerPreprocess() {
    ProjectRecord& project = CurrentProject();
    project.assemblerPreprocess = !project.assemblerPreprocess;
    // The check mark is set from the flag just switched, so menu and project agree. The flag
    // belongs to the project, which therefore counts as modified.
    CheckCommand(MainMenu(), IDM_PREPROCESS_ASSEMBLER, project.assemblerPreprocess);
    SetProjectModified();
}

void ChangeWorkingDirectory() {
    SetWorkingDirectory();
    // File status is worked out again because relative paths may now lead to other files.
    RefreshProjectStatus();
}

void AddActiveEdit() {
    constexpr std::string_view kNoFile = "No File to Add";
    const EditRecord* edit = ActiveEditOr(kNoFile);
    // The editor is checked before the project, so with neither open the user hears about the
    // missing file first.
    if (!edit || !NeedProject()) return;
    // An untitled editor has no file on disk that a project could refer to, so it gets the same
    // complaint as no editor at all.
    if (edit->untitled) {
        VurlError(kNoFile);
    } else {
        // A relative path no longer leads to the file once the working directory has changed.
        AddEditToProject(FindEditWindow(edit->path) == edit ? edit->path : edit->fullPath);
    }
}

void RemoveActiveEdit() {
    // The full path is used because, unlike a relative one, it does not depend on the current
    // working directory.
    if (const EditRecord* edit = ActiveEditOr("No File to Remove")) RemoveEditFromProject(edit->fullPath);
}

// For commands that make no sense without a project: when NeedProject says no, the action is
// skipped, and ProjectCommand still reports the id as handled.
void WithProject(auto action) {
    if (NeedProject()) action();
}

// The editors' paths may be relative to the directory of the project that goes.
void WithoutEditors(auto action) {
    // If closing the editors is refused, the action does not run and the current project stays
    // open.
    if (CloseAllEdits()) action();
}

}  // namespace

bool ProjectCommand(int id) {
    switch (id) {
        case IDM_LOAD_PROJECT: WithoutEditors(LoadProject); break;
        case IDM_NEW_LIBRARY: WithoutEditors([] { NewProject(ProjectKind::Library); }); break;
        case IDM_NEW_APPLICATION: WithoutEditors([] { NewProject(ProjectKind::Application); }); break;
        case IDM_SAVE_PROJECT: WithProject(SaveProject); break;
        case IDM_SAVE_PROJECT_AS: WithProject(SaveProjectAs); break;
        case IDM_CLOSE_PROJECT: QuitProject(); break;
        case IDM_ADD_FILE: WithProject([] { AddFilesToProject(MainWindow()); }); break;
        case IDM_ADD_TO_PROJECT: AddActiveEdit(); break;
        case IDM_REMOVE_FROM_PROJECT: RemoveActiveEdit(); break;
        case IDM_PREPROCESS_ASSEMBLER: WithProject(ToggleAssemblerPreprocess); break;
        case IDM_CLEAN_PROJECT: WithProject([] { CleanProject({.objects = true, .listings = true}); }); break;
        case IDM_CLEAN_ANALYSIS: WithProject(CleanProjectDataBase); break;
        case IDM_DEPENDENCIES: WithProject(SaveDependencyFile); break;
        case IDM_WORKING_DIRECTORY: ChangeWorkingDirectory(); break;
        default:
            // The range is tested before WithoutEditors is called. Otherwise an unknown id would
            // close the editors on its way to another handler.
            if (id < IDM_RECENT_FIRST || id > IDM_RECENT_LAST) return false;
            // The lambda carries the id along because it tells which recent project was picked.
            WithoutEditors([id] { OpenRecentProject(id); });
    }
    return true;
}

}  // namespace vurl
