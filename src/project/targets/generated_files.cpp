#include "project/targets/generated_files.h"

#include "base/win/files.h"
#include "base/win/guard.h"
#include "build/runner/runner.h"
#include "build/tools/installed_tools.h"
#include "editor/edit_closing.h"
#include "editor/edit_files.h"
#include "editor/edit_tabs.h"
#include "frame/host.h"
#include "frame/message_boxes.h"
#include "frame/status_bar.h"
#include "project/browser/file_view.h"
#include "project/file_status.h"
#include "project/lifecycle.h"
#include "project/model/current_project.h"
#include "project/targets/generated_texts.h"
#include "project/targets/target_description.h"
#include "project/targets/target_options.h"
#include "project/up_to_date.h"

namespace vurl {
namespace {

struct RequiredSection {
    std::string_view header;
    std::string_view whenMissing;
    std::string_view whenUnreadable;
};

constexpr RequiredSection kLinkSection{"[LINK]", "Missing LINK description in ",
                                       "Can't access Target Descritption File: "};
constexpr RequiredSection kVectorSection{"[VECTOR]", "Missing VECTOR description in ",
                                         "Can't access Target Description File "};

// No answer keeps the process alive: the project cannot be linked without its description.
[[noreturn]] void EndForDescription(std::string_view complaint, std::string_view path) {
    VurlMultError(complaint, path, "\n", "Press <OK> to exit");
    static_cast<void>(SaveEditCheck());
    static_cast<void>(SaveProjectQuery());
    EndProcess(ExitCode::BadTargetDescription);
}

std::string ReadSection(const TargetChoice& target, const RequiredSection& section) {
    const std::string path = TargetDescriptionPath(InstallDirectory(), target);
    const auto description = ReadWholeFile(path);
    if (!description)
        EndForDescription(FileExists(path) ? section.whenUnreadable : section.whenMissing, path);
    const auto text = DescriptionSection(*description, section.header);
    if (!text) EndForDescription(section.whenMissing, path);
    return *text;
}

bool WriteGeneratedFile(std::string_view name, std::string_view text) {
    if (SafeWriteTextFile(name, text)) return true;
    VurlMultError("Can't write ", name);
    return false;
}

bool CopyLinkTemplate(const ProjectRecord& project) {
    const std::string linkTemplate = ReadSection(*project.target, kLinkSection);
    MarkLinkOptions(linkTemplate, CompilerList().front());
    RemoveFile(GetLinkTempName(project, kPreprocessedTemplate));
    return WriteGeneratedFile(GetLinkTempName(project, kExtractedTemplate), linkTemplate);
}

std::optional<std::string> PreprocessLinkTemplate(const ProjectRecord& project) {
    const std::string input = GetLinkTempName(project, kExtractedTemplate);
    const std::string output = GetLinkTempName(project, kPreprocessedTemplate);
    if (!FileExists(input) && !CopyLinkTemplate(project)) return std::nullopt;

    const std::string command =
        PreprocessTemplateCommand(CompilerList().front().CommandLine(), *project.target, input);
    const RunResult result = RunProcessWait(command);
    if (auto text = ReadWholeFile(output); text && result == RunResult::Succeeded) return text;

    // What a failed run has left must not pass for the cache next time.
    RemoveFile(output);
    if (result != RunResult::NotStarted) {
        VurlMultError("Can't update Link File: ", GetLinkFileName(project), "\n",
                      "Preprocessing its template failed:\n", command);
    }
    return std::nullopt;
}

void AddVectorGroup(ProjectRecord& project) {
    ProjectGroup& group = InsertGroupSorted(project, nullptr, std::string{kVectorGroup});
    ProjectFile& file = InsertProjectFile(project, &group, GetVectorFileName(project));
    file.displayName = file.path;
    file.tool = ToolForName(file.path);
    UpToDateCheck{}.Refresh(file);
    AddGroupFirstToTree(group);
    SetProjectModified();
}

}  // namespace

bool UpdateLinkFile(const ProjectRecord& project) {
    const WaitCursor wait;
    const ScopedStatus status{MiddleStatus, "Updating Link File. Please Wait..."};
    auto preprocessed = ReadWholeFile(GetLinkTempName(project, kPreprocessedTemplate));
    if (!preprocessed) preprocessed = PreprocessLinkTemplate(project);
    return preprocessed &&
           WriteGeneratedFile(GetLinkFileName(project), ExpandLinkTemplate(project, *preprocessed));
}

bool ExtractLinkTemplate(const ProjectRecord& project) {
    return CopyLinkTemplate(project) && UpdateLinkFile(project);
}

void DeleteLinkTemp(std::string_view suffix) {
    RemoveFile(GetLinkTempName(CurrentProject(), suffix));
}

bool UpdateLinkObjectList() {
    const ProjectRecord& project = CurrentProject();
    if (!project.target) return true;
    const std::string name = GetObjectListName(project);
    if (!WriteGeneratedFile(name, ObjectListText(project))) return false;
    ReloadEditorOf(name);
    return true;
}

void GenerateVectorFile(ProjectRecord& project, bool addGroup) {
    const std::string text = ReadSection(*project.target, kVectorSection);
    const std::string name = GetVectorFileName(project);
    const bool mayWrite =
        !FileExists(name) ||
        VurlQuestion("Vector File", "File: ", name, " already exists.\nDo you want to OVERWRITE it ?");
    if (mayWrite && WriteGeneratedFile(name, text)) ReloadEditorOf(name);
    if (addGroup) AddVectorGroup(project);
}

void ReloadEditorOf(std::string_view name) {
    EditRecord* edit = FindEditWindow(name);
    if (!edit) return;
    if (edit->modified) {
        VurlSync();
    } else {
        ReloadEditFile(*edit);
    }
}

void SetProjectOutputName(ProjectRecord& project) {
    project.outputFile = project.linker.outputFile = CatStrings(project.baseName, '.', TargetFamily());
    RefreshProjectLabels();
}

}  // namespace vurl
