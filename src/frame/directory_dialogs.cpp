#include "frame/directory_dialogs.h"

#include <utility>

#include "base/paths.h"
#include "base/win/files.h"
#include "base/win/folder_browser.h"
#include "frame/dialog.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "project/model/current_project.h"
#include "resources/directories.h"

namespace vurl {
namespace {

const std::string& ProjectDirectory() {
    return CurrentProject().directory;
}

std::optional<std::string> BrowseFrom(HWND owner, std::string_view start, std::string_view caption) {
    return BrowseForFolder({.owner = owner,
                            .caption = std::string{caption},
                            .start = std::string{start},
                            .showsFiles = true})
        .chosen;
}

class DirectoryEditor final : public Dialog {
public:
    DirectoryEditor(std::string_view caption, std::string path)
        : Dialog("DIREDIT", IDC_DIRECTORY_OK, IDC_DIRECTORY_CANCEL),
          caption_(caption),
          path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

private:
    void OnInit() override {
        SetWindowTextA(Handle(), caption_.c_str());
        Item(IDC_DIREDIT_DIRECTORY).SetText(path_);
    }

    void OnCommand(int id, int /*notification*/) override {
        if (id != IDC_DIRECTORY_SELECT) return;
        const FolderChoice choice = BrowseForFolder({.owner = Handle(),
                                                     .caption = caption_,
                                                     .start = path_.empty() ? ProjectDirectory() : path_,
                                                     .closesOnUnknownName = true});
        const std::string path = choice.chosen.value_or(choice.lastSelection);
        if (!path.empty()) Item(IDC_DIREDIT_DIRECTORY).SetText(path);
    }

    bool OnOk() override {
        std::string path = Item(IDC_DIREDIT_DIRECTORY).Text();
        if (EndsWithBackslash(path)) path = DirectoryPart(path);  // a root keeps its backslash
        if (!path.empty() && !IsDirectory(path) && !OfferToCreate(path)) return false;
        path_ = path;
        return true;
    }

    static bool OfferToCreate(std::string_view path) {
        if (!VurlQuestion("Warning", path, "\n\n is NOT a Directory. ", "Would you like to Create it ?")) {
            return false;
        }
        if (MakeDirectoryPath(path)) return true;
        VurlError("Error while Creating Directory");
        return false;
    }

    std::string caption_;
    std::string path_;
};

class PathEditor final : public Dialog {
public:
    PathEditor(std::string_view caption, std::string_view list)
        : Dialog("PATHEDIT", IDC_DIRECTORY_OK, IDC_DIRECTORY_CANCEL), caption_(caption), list_(list) {}

    const std::string& PathList() const { return list_; }

private:
    ListControl Directories() const { return List(IDC_PATHEDIT_LIST); }

    void OnInit() override {
        SetWindowTextA(Handle(), caption_.c_str());
        for (const std::string_view entry : Split(list_, kPathListSeparators)) {
            Directories().Add(entry);
            FitListBoxExtent(Directories(), entry);
        }
        EnableButtons();
    }

    void OnCommand(int id, int /*notification*/) override {
        const auto selected = Directories().Selection();
        if (id == IDC_DIRECTORY_SELECT) Browse();
        if (id == IDC_PATHEDIT_APPEND) InsertDirectory(Directories().Count(), true);
        if (id == IDC_PATHEDIT_ADD_BEFORE && selected) InsertDirectory(*selected, false);
        if (id == IDC_PATHEDIT_ADD_AFTER && selected) InsertDirectory(*selected + 1, false);
        if (id == IDC_PATHEDIT_REMOVE && selected) Directories().Remove(*selected);
        EnableButtons();
    }

    bool OnOk() override {
        list_ = Join(Directories().Entries(), ";");
        return true;
    }

    void EnableButtons() const {
        const bool hasText = !Item(IDC_PATHEDIT_DIRECTORY).Text().empty();
        Item(IDC_PATHEDIT_APPEND).Enable(hasText);
        for (const int id : {IDC_PATHEDIT_ADD_BEFORE, IDC_PATHEDIT_ADD_AFTER}) {
            Item(id).Enable(hasText && Directories().Selection());
        }
    }

    void Browse() const {
        const FolderChoice choice = BrowseForFolder({.owner = Handle(),
                                                     .caption = caption_,
                                                     .start = ProjectDirectory(),
                                                     .showsFiles = true,
                                                     .closesOnUnknownName = true});
        if (choice.chosen) Item(IDC_PATHEDIT_DIRECTORY).SetText(*choice.chosen);
    }

    std::string TypedDirectory() const {
        const std::string text = Item(IDC_PATHEDIT_DIRECTORY).Text();
        if (!IsOn(Option::ForceAbsoluteNames)) return RelativeFilePath(text);
        return EqualsIgnoringCase(text, ProjectDirectory()) ? "." : text;
    }

    // Only the end of the list widens the room to scroll in.
    void InsertDirectory(int index, bool fitExtent) const {
        const std::string directory = TypedDirectory();
        if (Directories().Find(directory)) {
            VurlBeep();
        } else if (!IsDirectory(directory)) {
            MessageBoxA(Handle(), directory.c_str(), "Not a directory", MB_OK);
        } else {
            Directories().Insert(index, directory);
            if (fitExtent) FitListBoxExtent(Directories(), directory);
        }
    }

    std::string caption_;
    std::string list_;
};

}  // namespace

std::optional<std::string> EditDirectory(std::string_view caption, std::string_view path) {
    DirectoryEditor editor{caption, path.empty() ? "" : FullPath(ProjectDirectory(), path)};
    return editor.RunModal() ? std::optional{editor.Path()} : std::nullopt;
}

std::optional<std::string> EditPathList(std::string_view caption, std::string_view list, HWND owner) {
    PathEditor editor{caption, list};
    return editor.RunModal(owner) ? std::optional{editor.PathList()} : std::nullopt;
}

std::optional<std::string> BrowseForDirectory(HWND owner, std::string_view initialPath,
                                              std::string_view title) {
    return BrowseFrom(owner, ProjectDirectory().empty() ? "" : initialPath, title);
}

void BrowseForPathControl(Control control) {
    const auto path = BrowseFrom(GetParent(control.Handle()), ProjectDirectory(), "Select a Path");
    if (path) control.SetText(*path);
}

bool SetWorkingDirectory() {
    const auto path = BrowseFrom(MainWindow(), ProjectDirectory(), "Set Working Directory");
    // A folder that cannot be entered does not become the project's.
    if (!path || !ChangeToDirectory(*path)) return false;
    onWorkingDirectorySet(*path);
    return true;
}

}  // namespace vurl
