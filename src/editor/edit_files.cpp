/*
 * Opens, reloads and saves the files behind the editors, and keeps the editors in step with the
 * disk. Opening and reloading both read through ReadContent and fill the control through
 * LoadEditText, which also records the file's time. VurlSync compares that time with the disk to
 * decide on a reload. Both ways of saving write first and call NoteSaved only on success, so the
 * recorded time and the save point stand for text that has been written.
 */
#include "editor/edit_files.h"

#include <shellapi.h>

#include <algorithm>

#include "base/paths.h"
#include "base/win/common_dialogs.h"
#include "base/win/files.h"
#include "editor/edit_closing.h"
#include "editor/edit_tabs.h"
#include "editor/edit_window.h"
#include "editor/file_type_dialog.h"
#include "editor/source_text.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/status_bar.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

constexpr char kUntitledPath[] = "New File";
constexpr int kLineAfterReload = 1;

// Kept between uses of the open dialog and shared by both modes, so the next dialog starts with
// the filter that fits the last file chosen.
int openFilterIndex = 1;

struct FileContent {
    FileTime time;
    std::string bytes;
};

// The time is taken first, so that a write in between is seen as a change.
std::optional<FileContent> ReadContent(std::string_view path) {
    // A time that cannot be had becomes 0, so any later time of the file counts as newer at the
    // next synchronisation.
    const FileTime time = ModificationTime(path).value_or(0);
    auto bytes = ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    return FileContent{time, std::move(*bytes)};
}

// False when the control has no room for the text.
bool LoadEditText(EditRecord& edit, const FileContent& content, int line) {
    // Works for a fresh editor and for one that already holds text. The order matters: the control
    // must be writable while it is filled, and the undo history and the save point are set once
    // the text is in.
    const ScintillaControl control = edit.control;
    edit.callTips.clear();
    control.SetReadOnly(false);
    // With undo collection off, neither the clearing nor the loading can be undone by the user.
    control.Send(SCI_SETUNDOCOLLECTION, false);
    control.Send(SCI_CLEARALL);
    // Resets an earlier error, so that the status read after the append speaks of this load alone.
    control.Send(SCI_SETSTATUS, SC_STATUS_OK);
    // One line more than there are line feeds: "a\nb" has one and needs room for two lines.
    control.Send(SCI_ALLOCATELINES, std::ranges::count(content.bytes, '\n') + 1);
    control.AppendText(content.bytes);
    const bool whole = control.Send(SCI_GETSTATUS) == SC_STATUS_OK;
    control.Send(SCI_SETUNDOCOLLECTION, true);
    control.Send(SCI_EMPTYUNDOBUFFER);
    // Marks the loaded text as unmodified.
    control.Send(SCI_SETSAVEPOINT);
    control.SetReadOnly(edit.readOnly);
    control.GoToLine(line);
    edit.fileTime = content.time;
    // The record is brought up to date even when the load failed; the caller decides what to do
    // with the partial text.
    return whole;
}

void ReportNoMemory(std::string_view title) {
    VurlMultError("Not Enough Memory for file: ", title);
}

void MakeBackup(const std::string& path, std::string_view bytes) {
    const std::string backup = path + ".sav";
    // A backup that cannot be written is reported, but the file is opened all the same. For "a.c"
    // it is "a.c.sav".
    if (!SafeWriteFile(backup, bytes)) VurlMultError("Can't write ", backup);
}

void SyncEditFile(EditRecord& edit) {
    if (edit.fullPath.empty()) return;
    const auto time = ModificationTime(edit.fullPath);
    // Only a newer file is reloaded; one that is missing or has the same time is left alone. An
    // editor without a full path, such as a new text, has already been passed over.
    if (!time || *time <= edit.fileTime) return;
    // An unmodified editor reloads without a question. After a refusal the recorded time stays as
    // it was, so the next synchronisation asks again.
    if (edit.modified && !VurlQuestion("File Update", " File: ", edit.path, " has been updated.\n\n",
                                       " DO YOU WANT TO RELOAD ? ")) {
        return;
    }
    ReloadEditFile(edit);
}

// A change on disk is left to the next synchronisation, so that opening asks nothing. The tools'
// reports share one temporary file, each under a title of its own: a report opened again is a new
// one, and is always read again.
EditRecord* Reopen(EditRecord& edit, std::string_view title, EditMode mode, int line) {
    // Both the open editor and the request must be read only. A file open for editing keeps its
    // title and its text.
    const bool isReport = edit.readOnly && mode == EditMode::ReadOnly;
    if (isReport) {
        edit.title = title;
        MarkTabModified(edit, false);
    }
    SetActiveEdit(edit);
    if (isReport) ReloadEditFile(edit);
    if (line != 0) edit.control.GoToLine(line);
    return &edit;
}

bool IsAutomaticLinkFile(std::string_view name) {
    const ProjectRecord& project = CurrentProject();
    // The comparison is exact, so the name must already be in lower case: a base name "Demo"
    // matches "demo.lkf" and not "Demo.lkf".
    return project.HasAutomaticLinkFile() && name == LowerCase(project.baseName + ".lkf");
}

// A link file opened by its name takes dropped files; nothing acts on a drop.
EditRecord* ActivateOrOpen(std::string_view path, EditMode mode) {
    // An editor that is already open is only activated: the mode is not applied to it and the file
    // is not read again.
    EditRecord* edit = FindEditWindow(path);
    if (edit) {
        SetActiveEdit(*edit);
    } else {
        edit = OpenEditFile(FileNamePart(path), path, mode);
    }
    if (edit && edit->type == FileType::LinkFile) DragAcceptFiles(edit->window, TRUE);
    return edit;
}

bool WriteEditText(const EditRecord& edit, const std::string& fullPath, std::string_view shownPath) {
    const WaitCursor wait;
    if (SafeWriteTextFile(fullPath, edit.control.View())) return true;
    VurlMultError("Can't write ", shownPath);
    return false;
}

void NoteSaved(EditRecord& edit) {
    // Read back after the write; with the old time, VurlSync would take the editor's own save for
    // a change from outside.
    edit.fileTime = ModificationTime(edit.fullPath).value_or(0);
    edit.control.Send(SCI_SETSAVEPOINT);
    MarkTabModified(edit, false);
    onFileSaved(edit.fullPath);
}

std::optional<std::string> AskNewPath(const EditRecord& edit) {
    // The shown path may be relative to a directory that is no longer the current one.
    const bool shownPathHolds = !edit.fullPath.empty() && FindEditWindow(edit.path) == &edit;
    const auto chosen =
        AskFileToSave({.owner = MainWindow(),
                       .title = "Save File As",
                       .filters = SaveAsFilters(edit.type),
                       .initialName = shownPathHolds ? CanonicalPath(edit.path) : edit.fullPath,
                       .defaultExtension = std::string{DefaultExtension(edit.type)},
                       .folderMustExist = false});
    if (!chosen) return std::nullopt;

    const std::string path = LowerCase(*chosen);
    // Two editors must not stand for one file, or each save would overwrite the other's text.
    // Choosing the editor's own file again is allowed.
    if (const EditRecord* other = FindEditWindow(path); other && other != &edit) {
        VurlMultError("Can't write ", path, "\nThe file is open in another editor.");
        return std::nullopt;
    }
    return path;
}

void SaveEditsOfType(FileType type) {
    for (EditRecord* edit : AllEdits()) {
        if (EditWindowType(edit->type) != type) continue;
        if (edit->untitled) SetActiveEdit(*edit);  // shows which text the name is asked for
        // The result is dropped so that one save that fails or is cancelled does not keep the
        // remaining editors from being saved.
        static_cast<void>(SaveEdit(*edit));
    }
}

}  // namespace

EditRecord* OpenEditFile(std::string_view title, std::string_view path, EditMode mode, int line) {
    // The search is by path and not by title, so a second request for an open file goes to its
    // editor.
    if (EditRecord* open = FindEditWindow(path)) return Reopen(*open, title, mode, line);

    const WaitCursor wait;
    const std::string fullPath = EditorFullPath(path);
    const auto content = ReadContent(fullPath);
    // A file that cannot be read gives null without a message, unlike a lack of memory.
    if (!content) return nullptr;
    // Uses the bytes just read, before any editor could change the file. Read only opening makes
    // no backup.
    if (mode == EditMode::Editable && IsOn(Option::BackupOnEdit)) MakeBackup(fullPath, content->bytes);

    // The type comes from the title, not from the path, which may be a temporary file behind a
    // report.
    EditRecord* edit = CreateEditWindow(title, FileTypeOfName(title), mode == EditMode::ReadOnly);
    if (!edit || !LoadEditText(*edit, *content, line)) {
        // Closes the active editor, and so relies on the one just created being active.
        if (edit) CloseCurrentEdit();
        ReportNoMemory(title);
        return nullptr;
    }
    // The paths are set only after a complete load, so a failed one never stands for the file.
    edit->path = path;
    edit->fullPath = fullPath;
    ShowCaretPosition(*edit);
    return edit;
}

EditRecord* VurlFileGet(std::string_view path) {
    // The link file that the project generates is opened read only; other files can be edited.
    return ActivateOrOpen(path,
                          IsAutomaticLinkFile(FileNamePart(path)) ? EditMode::ReadOnly : EditMode::Editable);
}

void FileNewCommand() {
    const auto choice = ChooseFileType();
    if (!choice) return;
    EditRecord* edit = CreateEditWindow(choice->title, choice->type, false);
    if (!edit) {
        VurlError("Not Enough Memory for a New file ");
        return;
    }
    // Sends the first save through SaveEditAs. The full path stays empty until then, so
    // synchronisation skips the text.
    edit->untitled = true;
    edit->path = kUntitledPath;
}

void FileOpenCommand(EditMode mode) {
    const FileFilters filters = OpenFilters();
    const auto chosen =
        AskFileToOpen({.owner = MainWindow(),
                       .title = mode == EditMode::ReadOnly ? "Open (Read Only) File" : "Open File",
                       .filters = filters,
                       .filterIndex = openFilterIndex});
    if (!chosen) return;
    openFilterIndex = FilterIndexOfFile(filters, *chosen);
    ActivateOrOpen(LowerCase(*chosen), mode);
}

bool SaveEdit(EditRecord& edit) {
    if (edit.readOnly) {
        VurlBeep();
        VurlError("File In Read Only Mode");
        return false;
    }
    if (edit.untitled) return SaveEditAs(edit);
    if (!WriteEditText(edit, edit.fullPath, edit.path)) return false;
    NoteSaved(edit);
    return true;
}

// A new text's tab shows the chosen name at once. The editor takes the name only once the file is
// written: it would otherwise stand for a file that does not hold its text, and a reload of that
// file would replace the text.
bool SaveEditAs(EditRecord& edit) {
    const auto path = AskNewPath(edit);
    if (!path) return false;
    // The shown path is relative only while a project is open and absolute names are not forced;
    // the file itself is written under the chosen path.
    const std::string shownPath =
        IsOn(Option::ForceAbsoluteNames) || !IsProjectOpen() ? *path : RelativeFilePath(*path);
    if (edit.untitled) {
        edit.title = shownPath;
        // Passes the flag on unchanged; the call is there to show the new title on the tab.
        MarkTabModified(edit, edit.modified);
    }
    // The overwrite question comes before the write, and a failure of either leaves the editor's
    // paths as they were.
    if (!MayOverwrite(*path) || !WriteEditText(edit, *path, *path)) return false;
    edit.fullPath = EditorFullPath(*path);
    edit.path = shownPath;
    edit.title = edit.path;
    edit.untitled = false;
    NoteSaved(edit);
    return true;
}

void SaveAllEdits() {
    using enum FileType;
    // Goes through the types in this order, so files are saved and names asked for by type and not
    // by the order of the tabs.
    for (const FileType type : {C, Assembler, Header, LinkFile, Listing, Other}) SaveEditsOfType(type);
}

void VurlSync() {
    for (EditRecord* edit : AllEdits()) SyncEditFile(*edit);
    // When the focus is not in an editor, nothing is shown and the focus is not moved.
    if (const EditRecord* focused = EditOfWindow(GetFocus())) {
        ShowCaretPosition(*focused);
        SetFocus(focused->control.Handle());
    }
}

bool ReloadEditFile(EditRecord& edit) {
    auto content = ReadContent(edit.fullPath);
    if (!content) {
        VurlMultError("Window ", edit.path, " SHOULD BE REFRESHED BUT", " FILE CANNOT BE OPENED ");
        return false;
    }
    content->bytes = WithEditorLineEnds(content->bytes);
    if (!LoadEditText(edit, *content, kLineAfterReload)) {
        edit.untitled = true;  // what it holds now must not replace the file unasked
        ReportNoMemory(edit.title);
        return false;
    }
    // The caret position on display belongs to the active editor, so reloading another must not
    // change it.
    if (&edit == GetActiveEdit()) ShowCaretPosition(edit);
    return true;
}

}  // namespace vurl
