#include "project/targets/targets.h"

#include <algorithm>

#include "base/win/files.h"
#include "build/tools/installed_tools.h"
#include "frame/host.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "project/browser/file_view.h"
#include "project/browser/tool_view.h"
#include "project/file_status.h"
#include "project/groups.h"
#include "project/model/current_project.h"
#include "project/targets/generated_files.h"
#include "project/targets/target_description.h"
#include "project/targets/target_options.h"
#include "resources/commands.h"

namespace vurl {
namespace {

// Left to the next load, the options would change under objects that pass for up to date.
void RenewCompilerOptions(const ProjectRecord& project) {
    const ToolDefinition& compiler = CompilerList().front();
    const std::string before = compiler.CommandLine();
    ApplyTargetOptions(project);
    if (compiler.CommandLine() != before) MarkProjectFilesOfKind(BuildFileKind::C);
}

void RenewLinkFile(ProjectRecord& project) {
    // They came from the old target, and would be used if the file were made automatic later.
    DeleteLinkTemp(kExtractedTemplate);
    DeleteLinkTemp(kPreprocessedTemplate);
    if (!project.HasAutomaticLinkFile()) return VurlMultInfo(" Target changed\n", "Verify you link file");

    NameLinkFileIfUnset(project);
    // Made for the old target: when the new one's template cannot be preprocessed, none is better.
    RemoveFile(GetLinkFileName(project));
    if (UpdateLinkFile(project)) ReloadEditorOf(GetLinkFileName(project));
}

void RenewVectorFile(ProjectRecord& project) {
    const auto group = std::ranges::find(project.groups, kVectorGroup, &ProjectGroup::name);
    if (group != project.groups.end()) RemoveGroupQuiet(*group);
    if (project.target && project.target->vectorsAutomatic) GenerateVectorFile(project, true);
}

}  // namespace

void ApplyTargetOptions(const ProjectRecord& project) {
    if (!project.target) return;
    const Profile description = LoadProfile(TargetDescriptionPath(InstallDirectory(), *project.target));
    for (const std::string& word :
         AddCompilerOptions(CompilerList().front(), description.ReadSection("OPTION"))) {
        VurlMultError("UNKNOWN OPTION ", word);
    }
}

void ApplyTargetChange(const TargetChoice& target) {
    ProjectRecord& project = CurrentProject();
    project.target = target.generic ? std::nullopt : std::optional{target};
    SetProjectModified();
    RenewCompilerOptions(project);
    RefreshProjectLabels();
    RefreshCommandFileItem();
    RenewLinkFile(project);
    RenewVectorFile(project);
}

bool WarnOptionsAffectLink(const ToolDefinition& compiler) {
    const std::string options = ChangedLinkOptions(compiler);
    if (options.empty()) return false;
    if (CurrentProject().HasAutomaticLinkFile()) {
        VurlMultInfo("Option(s) ", options, " changed\n", "and may impact link file\n",
                     "Link file will be automatically updated");
    } else {
        VurlMultInfo("Options ", options, " changed\nand may impact link file.\n", "Check you Link File \n");
    }
    return true;
}

void GrayCreateCommandFile() {
    EnableCommand(MainMenu(), IDM_CREATE_LINK_FILE, false);
}

}  // namespace vurl
