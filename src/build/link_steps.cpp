/*
 * Runs the linker or the librarian for the current project through a BuildRun. Each entry point
 * first settles the input file that its command names, then composes the command, runs it and
 * turns the RunResult into success or failure. Progress advances only after a successful step of a
 * build, so LinkAlone leaves it as it is.
 */
#include "build/link_steps.h"

#include "base/win/files.h"
#include "build/error_window.h"
#include "build/group_files.h"
#include "build/link_commands.h"
#include "editor/edit_files.h"
#include "frame/host.h"
#include "frame/message_boxes.h"
#include "frame/status_bar.h"
#include "project/model/current_project.h"
#include "project/targets/generated_files.h"

namespace vurl {
namespace {

constexpr std::string_view kNoCommandFile = "Missing Command file for Linker ";

// Part of composing the command, which names it.
bool UpdateAutomaticLinkFile(const ProjectRecord& project) {
    // True at once for a link file that the user keeps, which must not be regenerated.
    return !project.HasAutomaticLinkFile() || UpdateLinkFile(project);
}

ToolCall LinkerCall(LinkOccasion occasion) {
    return ToolCall{LinkerCommand(CurrentProject(), LinkerBankSize(), occasion)};
}

// A run that passed may still have left errors in the error file. They are shown, but the link
// counts as passed.
bool LinkPassed(RunResult result) {
    if (!Passed(result)) return false;
    if (ErrorFileHasErrors()) ReportBuildErrors();
    return true;
}

bool WriteLibrarianFileList(const ProjectRecord& project) {
    if (SafeWriteTextFile(kLibrarianListFile, LibrarianFileList(project))) return true;
    ShowAccessError(kLibrarianListFile);
    return false;
}

// Also when it could not start: the error file then holds what the tools before it wrote.
void ReportLibrarianFailure() {
    VurlError("Librarian Failed !!!!!! ");
    ReportBuildErrors();
    OpenEditFile("Librarion Errors", kErrorFile, EditMode::ReadOnly);
}

}  // namespace

bool LinkApplication(BuildRun& run) {
    if (CurrentProject().linker.commandFile.empty()) {
        VurlError(kNoCommandFile);
        return false;
    }
    // Comes before LinkerCall, so that the linker reads an up-to-date file.
    if (!UpdateAutomaticLinkFile(CurrentProject())) return false;

    const ScopedStatus status{LeftStatus, "  Linking ... "};
    if (!LinkPassed(run.RunStep(LinkerCall(LinkOccasion::Build), {"", "   Linking ... ", kCommandAborted}, {},
                                BuildGroupFiles)))
        return false;
    run.BuildProgressStep();
    return true;
}

bool BuildLibrary(BuildRun& run) {
    if (!WriteLibrarianFileList(CurrentProject())) return false;
    const RunResult result = run.RunStep(ToolCall{LibrarianCommand(CurrentProject().librarian)},
                                         {"", "   Build Library ... ", kCommandAborted});
    if (result == RunResult::Succeeded) {
        run.BuildProgressStep();
    } else if (result != RunResult::Cancelled) {
        ReportLibrarianFailure();
    }
    return result == RunResult::Succeeded;
}

bool LinkAlone(BuildRun& run) {
    if (CurrentProject().linker.commandFile.empty())
        return VurlQuestion("BUILD", kNoCommandFile, " Skip ?? ") && BuildGroupFiles();
    return UpdateAutomaticLinkFile(CurrentProject()) &&
           LinkPassed(run.RunAlone(LinkerCall(LinkOccasion::Alone), "Linking", BuildGroupFiles));
}

}  // namespace vurl
