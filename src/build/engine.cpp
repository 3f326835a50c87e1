#include "build/engine.h"

#include "build/error_window.h"
#include "build/link_steps.h"
#include "build/source_steps.h"
#include "build/utility_steps.h"
#include "editor/edit_closing.h"
#include "editor/edit_files.h"
#include "editor/edit_tabs.h"
#include "frame/status_bar.h"
#include "project/browser/directory_items.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "project/targets/generated_files.h"

namespace vurl {
namespace {

// The frame of every command. The work is false when it did not get to its end.
void RunTools(const std::function<bool(BuildRun&)>& work) {
    const WaitCursor wait;
    ErrorStatus("");
    bool finished = false;
    {
        BuildRun run;
        finished = run.Begin() && work(run);
    }
    if (!finished) {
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
    run.OpenBuildProgress(mode, sources.Count() + 1 + (withBuilder ? CountBuilderSteps() : 0));

    if (!BuildSources(run, sources)) return false;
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
    RunTools([&](BuildRun& run) { return BuildOneSource(run, file, path); });
    RelistProjectDirectory();
}

}  // namespace

void BuildProject(BuildMode mode) {
    if (!SaveBeforeBuild()) return;
    RunTools([mode](BuildRun& run) { return UpdateLinkObjectList() && BuildEverything(run, mode); });
    RelistProjectDirectory();
}

void RebuildProject() {
    MarkProjectFiles();
    BuildProject(BuildMode::Build);
}

void MakeGroupSources(ProjectGroup& group) {
    if (!SaveBeforeBuild()) return;
    RunTools([&](BuildRun& run) {
        const DueSources sources = FindDueSources(AllFiles(group));
        if (sources.Count() != 0) run.OpenBuildProgress(BuildMode::Make, sources.Count());
        return BuildSources(run, sources);
    });
}

void LinkProject() {
    if (!SaveBeforeBuild()) return;
    RunTools([](BuildRun& run) { return UpdateLinkObjectList() && LinkAlone(run); });
}

void CompileProjectFile(ProjectFile& file) {
    EditRecord* edit = FindEditWindow(file.path);
    if (!edit || SaveBeforeCommand(*edit)) CompileSingleFile(&file, file.path);
}

void CompileEditFile(EditRecord& edit) {
    if (SaveBeforeCommand(edit))
        CompileSingleFile(FindProjectFile(CurrentProject(), edit.fullPath), edit.fullPath);
}

}  // namespace vurl
