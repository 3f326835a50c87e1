/*
 * Finds the sources that are due and runs the tools on them, with each file's marked and outOfDate
 * flags recording what is left to do. FindDueSources sorts due files into C and assembler lists,
 * and BuildSources assembles the latter one by one before it compiles the former in batches.
 * BatchProgress ties a run to its files and settles their objects afterwards, and MayGoOn decides
 * whether the next run starts. BuildOneSource handles a single file without that loop.
 */
#include "build/source_steps.h"

#include <utility>

#include "build/error_window.h"
#include "build/pending_object.h"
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

// Follows a tool through its sources. The driver's message says that it is done with a file, not that the
// file compiled: until the whole run has succeeded, only a new object says that.
class BatchProgress {
public:
    // Must be made before the tool starts, so that IsNew can tell this run's objects from older
    // ones. Only a view of the files is kept, so the batch must outlive this object.
    BatchProgress(BuildRun& run, std::span<ProjectFile* const> files) : run_(run), files_(files) {
        for (ProjectFile* file : files) objects_.emplace_back(*file);
    }

    void OnBuildStep() {
        // Extra messages are ignored, since done_ indexes both lists below.
        if (done_ == files_.size()) return;
        if (objects_[done_].IsNew()) MarkBuilt(*files_[done_]);
        run_.BuildProgressStep();
        if (++done_ < files_.size()) run_.ShowBuildFile(files_[done_]->path);
    }

    void OnSuccess() {
        for (ProjectFile* file : files_) {
            if (file->marked || file->outOfDate) MarkBuilt(*file);
        }
        // Makes up for steps that were not announced: with three files and one message seen, two
        // more steps follow.
        for (; done_ < files_.size(); ++done_) run_.BuildProgressStep();
    }

    [[nodiscard]] bool SettleObjects() const {
        bool settled = true;
        // The &= does not short-circuit, so every object is settled even after one has failed. If
        // a run of three files stops with done_ at 2, the first two get true and the last false.
        for (size_t n = 0; n < objects_.size(); ++n) settled &= objects_[n].Settle(n < done_);
        return settled;
    }

private:
    BuildRun& run_;
    std::span<ProjectFile* const> files_;
    std::vector<PendingObject> objects_;
    size_t done_ = 0;
};

RunResult RunBatch(BuildRun& run, const CompileBatch& batch, std::string_view action) {
    BatchProgress progress{run, batch.files};
    const RunResult result = run.RunStep(batch.call, {action, batch.files.front()->path, kBuildAborted},
                                         [&] { progress.OnBuildStep(); });
    // This comes before SettleObjects because it raises done_ to the number of files.
    if (result == RunResult::Succeeded) progress.OnSuccess();
    // The user has been told, and the build ends as it does after a Cancel.
    return progress.SettleObjects() ? result : RunResult::Cancelled;
}

bool MayGoOn(RunResult result) {
    // A tool can exit with 0 and still have written errors.
    if (result == RunResult::Succeeded && ErrorFileHasErrors()) ReportBuildErrors();
    // Without StopOnErrors even a tool that did not start lets the build go on.
    return IsOn(Option::StopOnErrors) ? Passed(result) : result != RunResult::Cancelled;
}

DriverProtocol Protocol() {
    return {!IsOn(Option::StopOnErrors), reinterpret_cast<std::intptr_t>(MainWindow()), BuildStepMessage};
}

}  // namespace

DueSources FindDueSources(std::span<ProjectFile* const> files) {
    DueSources sources;
    UpToDateCheck check;
    const FileViewBatch batch;
    for (ProjectFile* file : files) {
        const bool isC = IsCName(file->path);
        if (file->excluded || !(isC || IsSName(file->path))) continue;
        // A marked file is due without any check.
        if (!file->marked) {
            if (!(isC ? check.CFileNeedsBuild(*file) : check.AsmFileNeedsBuild(*file))) continue;
            // The old flag is tested, so the item is updated only when the flag changes.
            if (!std::exchange(file->outOfDate, true)) UpdateFileItem(*file);
        }
        (isC ? sources.c : sources.assembler).push_back(file);
    }
    return sources;
}

bool BuildSources(BuildRun& run, const DueSources& sources) {
    if (sources.Count() != 0 && !WriteIncludeList(CurrentProject().includePath)) return false;
    bool allPassed = true;
    bool anyFailed = false;
    const auto goesOnAfter = [&](RunResult result) {
        // A tool that did not start clears allPassed but leaves anyFailed alone, which decides the
        // report at the end.
        allPassed = allPassed && result == RunResult::Succeeded;
        anyFailed = anyFailed || result == RunResult::Failed;
        return MayGoOn(result);
    };
    for (ProjectFile* file : sources.assembler) {
        // The temporary batch lives until the whole condition is evaluated, as long as RunBatch
        // needs it.
        if (!goesOnAfter(RunBatch(run, {AssembleCall(CurrentProject(), *file), {file}}, "Assembling")))
            return false;
    }
    for (const CompileBatch& batch : BatchSameCompiles(CurrentProject(), sources.c, Protocol())) {
        if (!goesOnAfter(RunBatch(run, batch, "Compiling"))) return false;
    }
    if (allPassed) return true;
    run.CloseBuildProgress();
    // A tool that could not start has been told of, and has left nothing to count.
    if (anyFailed) ReportBuildErrors();
    return false;
}

bool BuildOneSource(BuildRun& run, ProjectFile* file, std::string_view path) {
    const auto call = SingleFileCall(CurrentProject(), file, path);
    if (!call || !WriteIncludeList(CurrentProject().includePath)) return false;
    const auto object = file ? std::optional<PendingObject>{*file} : std::nullopt;
    const bool passed = Passed(run.RunAlone(*call, CatStrings(" Compiling/Assembling ", path)));
    // Settle stands first so that it also runs after a failed tool.
    if ((object && !object->Settle(passed)) || !passed) return false;

    const bool clean = !ErrorFileHasErrors();
    if (file) {
        file->marked = false;
        // With errors in the file the mark goes but outOfDate stays as it was, and the result is
        // still true.
        if (clean) file->outOfDate = false;
        UpdateFileItem(*file);
    }
    if (!clean) ReportBuildErrors();
    return true;
}

}  // namespace vurl
