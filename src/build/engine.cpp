/*
 * Carries out the commands that compile, link or build the current project. A command first has
 * edited files saved, then hands its work to RunTools, which starts the error file and script anew
 * and runs it. How the work ended decides what the status bar and the Errors tab show afterwards.
 * A full build goes from due sources through filters and the link or library step to the
 * utilities, and the first failure ends it.
 */
#include "build/engine.h"

#include "build/error_window.h"
#include "build/link_steps.h"
#include "build/source_commands.h"
#include "build/source_steps.h"
#include "build/tools/file_classes.h"
#include "build/utility_steps.h"
#include "editor/edit_closing.h"
#include "editor/edit_files.h"
#include "editor/edit_tabs.h"
#include "frame/message_boxes.h"
#include "frame/status_bar.h"
#include "project/browser/directory_items.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "project/targets/generated_files.h"

namespace vurl {
namespace {

// How the work of a command ended.
enum class WorkEnd {
    Finished,
    Stopped,  // the user has been told why
    Idle,     // there was nothing to run
};

WorkEnd EndOf(bool finished) {
    return finished ? WorkEnd::Finished : WorkEnd::Stopped;
}

// The frame of every command.
void RunTools(const std::function<WorkEnd(BuildRun&)>& work) {
    const WaitCursor wait;
    // Kept when Begin fails, so that a run that could not start is shown as stopped.
    WorkEnd end = WorkEnd::Stopped;
    {
        // The run ends with this block, which closes its script and any progress dialog before the
        // outcome is shown.
        BuildRun run;
        if (run.Begin()) end = work(run);
    }
    if (end == WorkEnd::Idle) return;
    if (end == WorkEnd::Stopped) {
        ShowBuildStopped();
    } else if (!ErrorFileHasErrors()) {
        ClearErrors();
    }
    VurlSync();
}

bool BuildEverything(BuildRun& run, BuildMode mode) {
    ProjectRecord& project = CurrentProject();
    const bool withBuilder = mode == BuildMode::Build;
    const DueSources sources = FindDueSources(AllFiles(project));
    // One step for each due source, one for the link or library, and a Build's own steps: 3
    // sources and 2 builder steps make 6, or 4 for a Make.
    run.OpenBuildProgress(mode, sources.Count() + 1 + (withBuilder ? CountBuilderSteps() : 0));

    if (!BuildSources(run, sources)) return false;
    // A warning also ends the build here, before anything is linked. The dialog is closed first
    // because the report may ask a question.
    if (ErrorFileHasErrors()) {
        run.CloseBuildProgress();
        ReportBuildErrors();
        return false;
    }
    if (withBuilder && !RunPreLinkFilters(run)) return false;
    if (!(project.kind == ProjectKind::Library ? BuildLibrary(run) : LinkApplication(run))) return false;
    return !withBuilder || RunPostLinkUtilities(run);
}

void CompileSingleFile(ProjectFile* file, std::string_view path) {
    RunTools([&](BuildRun& run) {
        if (!SingleFileTool(file, path)) return WorkEnd::Idle;
        return EndOf(BuildOneSource(run, file, path));
    });
    RelistProjectDirectory();
}

}  // namespace

void BuildProject(BuildMode mode) {
    const bool listed = UpdateLinkObjectList();
    if (!SaveBeforeBuild()) return;
    // Without its object list the link would take the objects of an older one.
    RunTools([&](BuildRun& run) { return EndOf(listed && BuildEverything(run, mode)); });
    RelistProjectDirectory();
}

void RebuildProject() {
    // The marks must be set before BuildProject looks for due sources.
    MarkProjectFiles();
    BuildProject(BuildMode::Build);
}

void MakeGroupSources(ProjectGroup& group) {
    if (!SaveBeforeBuild()) return;
    RunTools([&](BuildRun& run) {
        const DueSources sources = FindDueSources(AllFiles(group));
        if (sources.Count() == 0) return WorkEnd::Idle;
        run.OpenBuildProgress(BuildMode::Make, sources.Count());
        return EndOf(BuildSources(run, sources));
    });
}

void LinkProject() {
    if (!SaveBeforeBuild()) return;
    RunTools([](BuildRun& run) { return EndOf(UpdateLinkObjectList() && LinkAlone(run)); });
}

void CompileProjectFile(ProjectFile& file) {
    EditRecord* edit = FindEditWindow(file.path);
    // A file without an open editor has nothing to save.
    if (!edit || SaveBeforeCommand(*edit)) CompileSingleFile(&file, file.path);
}

void CompileEditFile(EditRecord& edit) {
    if (!SaveBeforeCommand(edit)) return;
    if (edit.type != FileType::C && edit.type != FileType::Assembler) {
        VurlWarning("Can't Compile ");
        return;
    }
    CompileSingleFile(FindProjectFile(CurrentProject(), edit.fullPath), edit.fullPath);
}

}  // namespace vurl
