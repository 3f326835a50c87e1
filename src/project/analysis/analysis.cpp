/*
 * Brings the symbols of the project's sources up to date, from an analysis file on the disk if it
 * is current and otherwise by running the compiler. A project run goes from AnalyzeFile through
 * BuildFileDataBase to AnalyzeModule, and the outcome is stored on the file's record. A single
 * file enters at the middle step. Failures travel as the result in the analysis, and AnalyzeFile
 * turns them into lines of the output tab.
 */
#include "project/analysis/analysis.h"

#include <algorithm>

#include "base/win/files.h"
#include "base/win/window.h"
#include "build/runner/include_list.h"
#include "build/runner/runner.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/output_pane.h"
#include "frame/progress_dialog.h"
#include "frame/status_bar.h"
#include "project/analysis/file_analysis.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

void ClearAnalysisLog() {
    if (const HWND pane = OutputPaneWindow(OutputTab::Analyzer)) Control{pane}.SetText("");
}

void AnalysisLog(std::string_view complaint, const ProjectFile& file) {
    CreateTabbedUser(OutputTab::Analyzer);
    const HWND pane = OutputPaneWindow(OutputTab::Analyzer);
    // An empty selection at the end of the text makes the replacement below an append.
    const int end = GetWindowTextLengthA(pane);
    SendMessageA(pane, EM_SETSEL, end, end);
    SendPointer(pane, EM_REPLACESEL, FALSE, CatStrings(complaint, file.path, "\r\n").c_str());
}

bool RunCompiler(const ProjectFile& file) {
    const ProjectRecord& project = CurrentProject();
    // If the compiler wrote nothing, the old file would pass for its answer.
    RemoveFile(SbxFileName(file.path));
    // Each step runs only if the one before it succeeded, and a failure at any of them is reported
    // as a failed compiler.
    return MakeDirectoryPath(kTempFolder) && WriteIncludeList(project.includePath) &&
           RunProcessWait(AnalysisCommand(project, file)) == RunResult::Succeeded;
}

// Damage is only logged; the symbols that could be read are kept.
FileAnalysis TakeSymbols(SbxContents contents, const ProjectFile& file) {
    if (!contents.complaint.empty()) VurlError(contents.complaint);
    if (contents.damaged) AnalysisLog("Can't Analyze ", file);
    return {.symbols = std::move(contents.symbols)};
}

void PumpAnalysisMessages() {
    while (PumpBuildMessage()) continue;
}

// One run over any number of files. A count above 0 opens the progress dialog.
class Analyzer {
public:
    Analyzer(int count, AnalysisMode mode) : count_(count), mode_(mode) {
        if (count > 0) progress_.emplace("ANAPPROGRESS", count);
    }

    void AnalyzeProject() {
        for (ProjectFile* file : AllFiles(CurrentProject())) {
            if (!IsAnalyzed(*file)) continue;
            // A stop takes effect between two files, and those already done keep their results.
            if (IsStopped()) return;
            AnalyzeFile(*file);
        }
    }

    void BuildFileDataBase(ProjectFile& file, FileTime sourceTime) {
        const ScopedStatus status{LeftStatus, " Building Data Base for: " + file.displayName};
        // Taken first, so that a source that is saved meanwhile is not covered.
        const CalendarTime now = CurrentTime();
        FileAnalysis analysis = AnalyzeModule(file, sourceTime);
        // A failed run is stamped too, which is how AnalyzeFile can meet a covered file whose
        // result is not Done.
        if (mode_ == AnalysisMode::Build) analysis.stamp = now;
        SetFileAnalysis(file, std::move(analysis));
    }

private:
    // Without a dialog there is nothing to stop, and pumping would only lose the user's input.
    bool IsStopped() {
        if (!progress_) return false;
        PumpAnalysisMessages();
        return progress_->StopFlag();
    }

    void AnalyzeFile(ProjectFile& file) {
        const std::optional<FileTime> sourceTime = ModificationTime(file.path);
        // A file whose time can't be read is passed over without a line in the log.
        if (!sourceTime) return;
        // Kept from before the rebuild, which replaces the analysis. It picks the message: "Error
        // Analyzing" for a failure of this run, "Could not Analyze" for one remembered from an
        // earlier run.
        const bool covered = AnalysisOf(file).Covers(*sourceTime);
        if (!covered) BuildFileDataBase(file, *sourceTime);
        if (AnalysisOf(file).result != AnalysisResult::Done)
            AnalysisLog(covered ? "Could not Analyze " : "Error Analyzing ", file);
    }

    FileAnalysis AnalyzeModule(const ProjectFile& file, FileTime sourceTime) {
        const ProjectRecord& project = CurrentProject();
        const AnalyzedSource source{file.path, project.directory, IsOn(Option::ForceAbsoluteNames)};
        // For an old revision the analysis file on the disk is not consulted, so only the compiler
        // can supply symbols.
        if (!project.IsOldRevision()) {
            if (auto contents = ReadCurrentAnalysis(source, sourceTime, RealDisk()))
                return TakeSymbols(std::move(*contents), file);
        }
        // Counts just the files that no current analysis file could answer for, in either mode.
        StepAnalysisProgress(file);
        if (mode_ == AnalysisMode::ReadOnly) return {};
        if (!RunCompiler(file)) return {.result = AnalysisResult::CompilerFailed};
        const std::optional<std::string> bytes = ReadWholeFile(SbxFileName(file.path));
        // The compiler can report success and still leave no file, so this has a result of its
        // own.
        if (!bytes) return {.result = AnalysisResult::NoAnalysisFile};
        return TakeSymbols(ReadAnalysisFile(*bytes, source), file);
    }

    void StepAnalysisProgress(const ProjectFile& file) {
        if (!progress_) return;
        progress_->Step();
        const int done = progress_->StepsDone();
        progress_->ShowFile(file.path);
        // The total was counted before the run and may be too low: with 5 expected, the sixth step
        // shows 6 out of 6.
        progress_->ShowDetail(CatStrings(done, " Files out of ", std::max(done, count_)));
        PumpAnalysisMessages();
    }

    int count_;
    AnalysisMode mode_;
    std::optional<ProgressDialog> progress_;
    WaitCursor wait_;
};

}  // namespace

// Nothing is returned only when a question was asked and refused; without a question the count
// comes back at once, even if it is 0.
std::optional<int> AskRebuildDataBase() {
    const int count = CountFilesToAnalyze(CurrentProject(), RealDisk());
    const std::optional<std::string> question = RebuildQuestion(count);
    if (question && !VurlQuestion("Rebuild Data Base", *question)) return std::nullopt;
    return count;
}

void AnalyzeProjectIfOpen(int count, AnalysisMode mode) {
    if (!IsProjectOpen()) return;
    ClearAnalysisLog();
    Analyzer{count, mode}.AnalyzeProject();
}

// Skips AnalyzeFile and with it the check for a covered file, so a compiler failure ends up in the
// stored result but not in the log. The count of 0 means no dialog and no way to stop.
void BuildFileDataBase(ProjectFile& file) {
    if (file.kind != BuildFileKind::C) return;
    if (const std::optional<FileTime> sourceTime = ModificationTime(file.path))
        Analyzer{0, AnalysisMode::Build}.BuildFileDataBase(file, *sourceTime);
}

}  // namespace vurl
