#include "build/options/librarian.h"

#include "base/paths.h"
#include "base/win/files.h"
#include "build/options/settings_dialog.h"
#include "build/runner/runner.h"
#include "editor/edit_files.h"
#include "project/browser/file_view.h"
#include "project/model/current_project.h"
#include "resources/options.h"

namespace vurl {
namespace {

class LibrarianDialog final : public SettingsDialog {
public:
    explicit LibrarianDialog(LibrarianSettings& librarian)
        : SettingsDialog("LIBEDIT"), librarian_(librarian) {}

private:
    void OnInit() override {
        // A checked box with an empty edit names no library, as an unchecked one does. The button
        // is offered for a library that is already named, whatever the box says afterwards.
        BindOptionalText({.checkId = IDC_OUTPUT_CHECK,
                          .editId = IDC_OUTPUT_FILE,
                          .mayBeEmpty = true,
                          .grayedWithBox = false},
                         librarian_.outputFile);
        Item(IDC_LIB_OUTPUT_FIND).Enable(!librarian_.outputFile.empty());
        On(IDC_LIB_OUTPUT_FIND, BN_CLICKED,
           [this] { BrowseToolOutputFile(IDC_OUTPUT_FILE, {AllFilesFilter()}); });
        BindFlag(IDC_LIB_CREATE_NEW, librarian_.createNew);
        BindFlag(IDC_LIB_NO_PATH_NAMES, librarian_.noPathNames);
    }

    LibrarianSettings& librarian_;
};

void ListLibrary(std::string_view option, std::string_view title, std::string_view library) {
    const std::string listing = TempFileName();
    // The editor says itself when it has no room for the listing.
    if (RunProcessToFile(CatStrings("qlib ", option, QuotedIfBlank(library)), listing)) {
        OpenEditFile(CatStrings(title, library), listing, EditMode::ReadOnly);
    }
    RemoveFile(listing);
}

}  // namespace

void EditLibrarian() {
    ProjectRecord& project = CurrentProject();
    if (!LibrarianDialog{project.librarian}.Edit() || project.librarian.outputFile.empty()) return;
    project.outputFile = project.librarian.outputFile;
    RefreshProjectLabels();
}

void ListLibraryModules(std::string_view library) {
    ListLibrary("-t ", "Library Contents for: ", library);
}

void ListLibrarySymbols(std::string_view library) {
    ListLibrary("-s ", "Library Symbols for: ", library);
}

}  // namespace vurl
