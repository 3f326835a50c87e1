#include "build/linkfile/link_file_commands.h"

#include "base/paths.h"
#include "base/win/common_dialogs.h"
#include "base/win/files.h"
#include "build/linkfile/chip_file.h"
#include "build/linkfile/list_dialogs.h"
#include "build/tools/installed_tools.h"
#include "editor/edit_files.h"
#include "editor/edit_tabs.h"
#include "frame/host.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/status_bar.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "project/targets/generated_files.h"

namespace vurl {
namespace {

constexpr std::string_view kNewLinkFile = "untitled.lkf";

std::string DefaultLinkFilePath() {
    return JoinPath(InstallDirectory(), LinkerConfigFile());
}

// False when the file's editor has changes that the user wants but that could not be saved.
bool MayReload(std::string_view name, bool (*save)(EditRecord&) = SaveEdit) {
    EditRecord* edit = FindEditWindow(name);
    return !edit || !edit->modified || !VurlQuestion("Load Link File", "Save Changes before Reloading ?") ||
           save(*edit);
}

void ReloadAs(EditRecord& edit, EditMode mode) {
    edit.readOnly = mode == EditMode::ReadOnly;
    edit.control.SetReadOnly(edit.readOnly);
    ReloadEditFile(edit);
    MarkTabModified(edit, edit.modified);
    SetActiveEdit(edit);
}

// Returns the editor only when it is a new one.
EditRecord* ShowLinkFile(std::string_view name, EditMode mode) {
    if (EditRecord* edit = FindEditWindow(name)) {
        ReloadAs(*edit, mode);
        return nullptr;
    }
    const WaitCursor wait;
    EditRecord* edit = OpenEditFile(name, name, mode);
    if (!edit) VurlMultError("Can't Load File: ", name);
    return edit;
}

// A text copy: its lines end in CR LF, as the editor writes them.
bool CopyDefaultLinkFile() {
    const auto text = ReadWholeFile(DefaultLinkFilePath());
    return text && SafeWriteTextFile(LinkerConfigFile(), *text);
}

void OpenDefaultLinkFile() {
    const std::string name = LowerCase(LinkerConfigFile());
    if (!MayReload(name)) return;
    if (!FileExists(name) && !CopyDefaultLinkFile()) {
        ShowAccessError(LinkerConfigFile(), " to configure Linker. ");
    }
    if (EditRecord* edit = ShowLinkFile(name, EditMode::Editable)) edit->untitled = true;
}

void SetLinkFileAutomatic(ProjectRecord& project, bool automatic) {
    project.target->linkFileAutomatic = automatic;
    SetProjectModified();
    if (EditRecord* edit = FindEditWindow(GetLinkFileName(project))) {
        ReloadAs(*edit, automatic ? EditMode::ReadOnly : EditMode::Editable);
    }
}

// Nothing when the user cancels, or has been told that there is none.
std::optional<std::string> NewLinkFileText() {
    if (const auto chipFile = ReadWholeFile(JoinPath(InstallDirectory(), ChipListFile()))) {
        const auto chip = ChooseChip(ChipNames(*chipFile));
        if (!chip) return std::nullopt;
        return ChipLinkFile(*chipFile, *chip, CompilerLibDir());
    }
    const auto text = ReadWholeFile(DefaultLinkFilePath());
    if (!text) VurlError("Could not locate Chip file (.MDL)");
    return text;
}

}  // namespace

void OpenLinkFile() {
    const ProjectRecord& project = CurrentProject();
    if (project.HasAutomaticLinkFile()) {
        const std::string name = LowerCase(GetLinkFileName(project));
        // Changes that were saved under this name would be overwritten at once. A file that could not
        // be regenerated, which the user has been told, is shown as it stands.
        if (!MayReload(name, SaveEditAs)) return;
        static_cast<void>(UpdateLinkFile(project));
        ShowLinkFile(name, EditMode::ReadOnly);
    } else if (const std::string name = LowerCase(project.linker.commandFile); name.empty()) {
        OpenDefaultLinkFile();
    } else if (MayReload(name)) {
        ShowLinkFile(name, EditMode::Editable);
    }
}

void SelectLinkFile() {
    std::string& commandFile = CurrentProject().linker.commandFile;
    const auto path = AskFileToOpen({.owner = MainWindow(),
                                     .title = "Select Linker Command File",
                                     .filters = {{"Link Files(*.lkf)", "*.lkf"}},
                                     .initialName = commandFile});
    if (!path) return;
    commandFile = *path;
    SetProjectModified();
}

void MakeLinkFileAutomatic() {
    ProjectRecord& project = CurrentProject();
    const bool agreed = VurlQuestion("Link File", "Making the Link file automatic\n",
                                     "will remove all user changes\n", "Do you want to continue ?");
    if (!agreed || !project.target) return;
    // While the file was the user's, the cache did not follow the compiler's options. A file that could
    // not be regenerated, which the user has been told, is automatic all the same: each build tries again.
    DeleteLinkTemp(kPreprocessedTemplate);
    static_cast<void>(UpdateLinkFile(project));
    NameLinkFileIfUnset(project);
    SetLinkFileAutomatic(project, true);
}

void MakeLinkFileManual() {
    ProjectRecord& project = CurrentProject();
    if (project.target && MayReload(GetLinkFileName(project))) SetLinkFileAutomatic(project, false);
}

void NewLinkFileFromChip() {
    const auto text = NewLinkFileText();
    if (!text || !MayOverwrite(kNewLinkFile)) return;
    if (SafeWriteTextFile(kNewLinkFile, *text)) {
        ShowLinkFile(kNewLinkFile, EditMode::Editable);
    } else {
        VurlMultError("Could not create link file");
    }
}

}  // namespace vurl
