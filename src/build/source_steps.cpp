#include "build/source_steps.h"

#include <utility>

#include "base/win/files.h"
#include "build/error_window.h"
#include "build/runner/include_list.h"
#include "build/source_commands.h"
#include "frame/main_window.h"
#include "frame/options.h"
#include "project/browser/file_view.h"
#include "project/model/current_project.h"
#include "project/up_to_date.h"

namespace vurl {
namespace {

void MarkBuilt(ProjectFile& file) {
    file.marked = file.outOfDate = false;
    UpdateFileItem(file);
}

std::optional<FileTime> ObjectTime(const ProjectFile& file) {
    const auto object = FindObjectFile(file.path);
    return object ? ModificationTime(*object) : std::nullopt;
}

// Follows the driver through a batch. Its message says that it is done with a file, not that the file
// compiled: until the whole batch has succeeded, only a new object says that.
class BatchProgress {
public:
    BatchProgress(BuildRun& run, std::span<ProjectFile* const> files) : run_(run), files_(files) {
        for (const ProjectFile* file : files) oldTimes_.push_back(ObjectTime(*file));
    }

    void OnBuildStep() {
        if (done_ == files_.size()) return;
        const auto time = ObjectTime(*files_[done_]);
        if (time && time != oldTimes_[done_]) MarkBuilt(*files_[done_]);
        run_.BuildProgressStep();
        if (++done_ < files_.size()) run_.ShowBuildFile(files_[done_]->path);
    }

    void OnSuccess() {
        for (ProjectFile* file : files_) {
            if (file->marked || file->outOfDate) MarkBuilt(*file);
        }
        for (; done_ < files_.size(); ++done_) run_.BuildProgressStep();
    }

private:
    BuildRun& run_;
    std::span<ProjectFile* const> files_;
    std::vector<std::optional<FileTime>> oldTimes_;
    size_t done_ = 0;
};

RunResult Assemble(BuildRun& run, ProjectFile& file) {
    const RunResult result =
        run.RunStep(AssembleCall(CurrentProject(), file), {"Assembling", file.path, kBuildAborted});
    if (result == RunResult::Succeeded) {
        MarkBuilt(file);
        run.BuildProgressStep();
    }
    return result;
}

RunResult Compile(BuildRun& run, const CompileBatch& batch) {
    BatchProgress progress{run, batch.files};
    const RunResult result = run.RunStep(batch.call, {"Compiling", batch.files.front()->path, kBuildAborted},
                                         [&] { progress.OnBuildStep(); });
    if (result == RunResult::Succeeded) progress.OnSuccess();
    return result;
}

bool MayGoOn(RunResult result) {
    if (result == RunResult::Succeeded && ErrorFileHasErrors()) ReportBuildErrors();
    return IsOn(Option::StopOnErrors) ? Passed(result) : result != RunResult::Cancelled;
}

DriverProtocol Protocol() {
    return {!IsOn(Option::StopOnErrors), reinterpret_cast<std::intptr_t>(MainWindow()), kBuildStepMessage};
}

}  // namespace

DueSources FindDueSources(std::span<ProjectFile* const> files) {
    DueSources sources;
    UpToDateCheck check;
    const FileViewBatch batch;
    for (ProjectFile* file : files) {
        const bool isC = IsCName(file->path);
        if (file->excluded || !(isC || IsSName(file->path))) continue;
        if (!file->marked) {
            if (!(isC ? check.CFileNeedsBuild(*file) : check.AsmFileNeedsBuild(*file))) continue;
            if (!std::exchange(file->outOfDate, true)) UpdateFileItem(*file);
        }
        (isC ? sources.c : sources.assembler).push_back(file);
    }
    return sources;
}

bool BuildSources(BuildRun& run, const DueSources& sources) {
    if (sources.Count() != 0 && !WriteIncludeList(CurrentProject().includePath)) return false;
    bool allPassed = true;
    const auto goesOnAfter = [&](RunResult result) {
        allPassed = allPassed && result == RunResult::Succeeded;
        return MayGoOn(result);
    };
    for (ProjectFile* file : sources.assembler) {
        if (!goesOnAfter(Assemble(run, *file))) return false;
    }
    for (const CompileBatch& batch : BatchSameCompiles(CurrentProject(), sources.c, Protocol())) {
        if (!goesOnAfter(Compile(run, batch))) return false;
    }
    if (allPassed && !ErrorFileHasErrors()) return true;

    run.CloseBuildProgress();
    // Diagnostics that came with no failure have been reported with the last step.
    if (!allPassed) ReportBuildErrors();
    return false;
}

bool BuildOneSource(BuildRun& run, ProjectFile* file, std::string_view path) {
    const auto call = SingleFileCall(CurrentProject(), file, path);
    if (!call || !WriteIncludeList(CurrentProject().includePath)) return false;
    if (!Passed(run.RunAlone(*call, CatStrings(" Compiling/Assembling ", path)))) return false;

    const bool clean = !ErrorFileHasErrors();
    if (file) {
        file->marked = false;
        if (clean) file->outOfDate = false;
        UpdateFileItem(*file);
    }
    if (!clean) ReportBuildErrors();
    return true;
}

}  // namespace vurl
