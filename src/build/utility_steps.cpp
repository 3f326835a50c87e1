/*
 * Runs the user's filters and the post-link utilities, either as steps of a Build or singly on one
 * file. Two predicates decide what is switched on, and both the counting and the running use them,
 * so a step is counted by the same test that later lets it run. In a Build each tool goes through
 * RunBuilderStep, which runs it, advances the progress and settles what becomes of the error
 * window. RunUtility takes a path of its own, without a BuildRun, and does its own reporting. The
 * constant tables supply the texts for both ways.
 */
#include "build/utility_steps.h"

#include <algorithm>

#include "base/win/files.h"
#include "build/error_window.h"
#include "editor/edit_files.h"
#include "frame/message_boxes.h"
#include "frame/status_bar.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

// What becomes of the error window after a step of a Build has succeeded.
enum class Afterwards { Report, Clear };

// The titles are used only when the utility's call names a temporary output, so rows for tools
// without one leave them empty. A Build and a run on one file can use different titles for the
// same report.
struct UtilityTexts {
    Utility utility;
    std::string_view step;
    std::string_view failure;
    std::string_view outputTitle;
    std::string_view outputTitleInBuild;
    // On one file, whether the editors are brought up to date before the errors are shown.
    bool syncFirst = false;
};

// In the order of Utility.
constexpr UtilityTexts kUtilities[] = {
    {Utility::ObjInspector, "Object Inspector", "File Inspection failed for: ", "Object-Info", "Object-Info"},
    {Utility::HexConverter, "Hex Conversion", "Conversion failed", "Hex-Records", "Hex-Records"},
    {Utility::AbsLister, "Absolute Lister", "Conversion failed"},
    {Utility::DebugInfoExaminer, "Debug Info Examiner", "Qprd failed", "Debug-Info", "Debug->Info"},
    {Utility::Ieee695Converter, "IEEE695 Conversion", "qv695 failed "},
    {Utility::DwarfConverter, "DWARF Conversion", "qvdwarf failed ", "", "", true},
};

// The row with index n belongs to the filter with index n of the project's array.
struct FilterTexts {
    std::string_view dialog;
    std::string_view status;
    Afterwards afterwards;
};

// Only the first pre-link filter has its error file looked at after it has passed; the other three
// filters clear the errors.
constexpr FilterTexts kPreLinkTexts[] = {{"User PreFilter 1", "User Pre Filter 1", Afterwards::Report},
                                         {"User Pre Filter 2", "User Pre Filter 2", Afterwards::Clear}};
constexpr FilterTexts kPostLinkTexts[] = {{"User PostFilter 1", "User Post Filter 1", Afterwards::Clear},
                                          {"User Post Filter 2", "User Post Filter 2", Afterwards::Clear}};

using Filters = std::array<UserStep, 2>;

// A filter that is switched on but has an empty command line counts as off: it is neither counted
// nor run.
bool IsFilterOn(const UserStep& filter) {
    return filter.run && !filter.commandLine.empty();
}

bool IsUtilityOn(const UtilityTexts& texts) {
    return StepOf(texts.utility, CurrentProject()).run;
}

size_t CountPreLinkSteps() {
    return std::ranges::count_if(CurrentProject().preLinkFilters, IsFilterOn);
}

size_t CountPostLinkSteps() {
    return std::ranges::count_if(kUtilities, IsUtilityOn) +
           std::ranges::count_if(CurrentProject().postLinkFilters, IsFilterOn);
}

// Without an output file the steps are left out, and the build goes on.
bool CanRun(size_t steps) {
    // This test comes first so that a project with nothing switched on gets no message about a
    // missing output file.
    if (steps == 0) return false;
    if (!CurrentProject().outputFile.empty()) return true;
    VurlError("Can't Execute Utilities. Exec File Not Specified");
    return false;
}

// A step that does not pass returns at once, before the progress moves and before the errors are
// cleared, so what it left for the user stays. With Afterwards::Report and an error file without
// errors, neither branch runs and the error window is left as it is.
bool RunBuilderStep(BuildRun& run, const std::string& command, const StepTexts& texts,
                    Afterwards afterwards) {
    if (!Passed(run.RunStep(ToolCall{command}, texts))) return false;
    run.BuildProgressStep();
    if (afterwards == Afterwards::Clear) {
        ClearErrors();
    } else if (ErrorFileHasErrors()) {
        ReportBuildErrors();
    }
    return true;
}

// Filters run in array order. One that is off is skipped without a progress step, and the first
// that does not pass keeps the later ones from running.
bool RunFilters(BuildRun& run, const Filters& filters, const FilterTexts (&texts)[2]) {
    for (size_t n = 0; n < filters.size(); ++n) {
        if (!IsFilterOn(filters[n])) continue;
        // The object lives for one turn of the loop, so the status text lasts as long as its own
        // filter.
        const ScopedStatus status{LeftStatus, texts[n].status};
        if (!RunBuilderStep(run, filters[n].commandLine, {"", texts[n].dialog, kFilterAborted},
                            texts[n].afterwards)) {
            return false;
        }
    }
    return true;
}

// An earlier run's output must not pass for this one's.
UtilityCall PrepareUtility(Utility utility, std::string_view file) {
    UtilityCall call = MakeUtilityCall(utility, CurrentProject(), file);
    if (!call.temporaryOutput.empty()) RemoveFile(call.temporaryOutput);
    return call;
}

void ShowOutput(const UtilityCall& call, std::string_view title) {
    if (!call.temporaryOutput.empty()) OpenEditFile(title, call.temporaryOutput, EditMode::ReadOnly);
}

bool RunUtilityStep(BuildRun& run, const UtilityTexts& texts) {
    const UtilityCall call = PrepareUtility(texts.utility, CurrentProject().outputFile);
    const ScopedStatus status{LeftStatus, texts.step};
    // The Object Inspector is the one utility whose errors are reported in a Build although the
    // step has passed.
    const Afterwards afterwards =
        texts.utility == Utility::ObjInspector ? Afterwards::Report : Afterwards::Clear;
    if (!RunBuilderStep(run, call.command, {"", texts.step, kBuildAborted}, afterwards)) return false;
    // Reached only after the step has passed, so the output of a failed run is not opened.
    ShowOutput(call, texts.outputTitleInBuild);
    return true;
}

}  // namespace

// The output file is not looked at here: steps that CanRun later leaves out for want of one are
// still in this count.
size_t CountBuilderSteps() {
    return CountPreLinkSteps() + CountPostLinkSteps();
}

bool RunPreLinkFilters(BuildRun& run) {
    // Steps that cannot run count as passed. With one filter on and no output file, CanRun shows
    // its message and gives false, and the result is true.
    return !CanRun(CountPreLinkSteps()) || RunFilters(run, CurrentProject().preLinkFilters, kPreLinkTexts);
}

bool RunPostLinkUtilities(BuildRun& run) {
    if (!CanRun(CountPostLinkSteps())) return true;
    // Utilities run in table order, and a failure also skips the filters that would follow them.
    for (const UtilityTexts& texts : kUtilities) {
        if (IsUtilityOn(texts) && !RunUtilityStep(run, texts)) return false;
    }
    return RunFilters(run, CurrentProject().postLinkFilters, kPostLinkTexts);
}

void RunUtility(Utility utility, std::string_view file) {
    const WaitCursor wait;
    if (!ResetErrorFile()) return;
    // The enum value is the index, so a row out of place would give one utility the texts of
    // another.
    const UtilityTexts& texts = kUtilities[static_cast<size_t>(utility)];
    const UtilityCall call = PrepareUtility(utility, file);
    const RunResult result = RunUnderCommandStatus(ToolCall{call.command}, texts.step);
    // Any other result that Passed rejects gets no failure text, only ShowBuildStopped. The Object
    // Inspector's text ends in a colon and is followed by the file name, so "a.obj" gives "File
    // Inspection failed for: a.obj".
    if (result == RunResult::Failed || result == RunResult::NotStarted)
        VurlMultError(texts.failure, utility == Utility::ObjInspector ? file : "");
    if (!Passed(result)) {
        ShowBuildStopped();
        return;
    }
    // After a run that passed, VurlSync is called exactly once: here for the DWARF row, and for
    // the others at the end, when the output has been opened.
    if (texts.syncFirst) VurlSync();
    if (ErrorFileHasErrors()) {
        ReportBuildErrors();
    } else {
        ClearErrors();
    }
    ShowOutput(call, texts.outputTitle);
    if (!texts.syncFirst) VurlSync();
}

}  // namespace vurl
