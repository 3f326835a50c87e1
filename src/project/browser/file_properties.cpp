/*
 * Shows a file's name, full path and date in a property sheet, or in a plain dialog for a path.
 * The functions at the end turn a record or a path into a ShownFile, which fills the same three
 * controls in either window. Only a project source file gets more: the Options button, and a page
 * for each of its lists that has entries. The pages are locals of the function that runs the
 * sheet, which takes pointers to them.
 */
#include "project/browser/file_properties.h"

#include "base/paths.h"
#include "base/time_text.h"
#include "base/win/files.h"
#include "frame/property_sheet.h"
#include "project/browser/dependency_items.h"
#include "project/model/current_project.h"
#include "resources/properties.h"

namespace vurl {
namespace {

struct ShownFile {
    std::string name;
    std::string fullPath;

    void ShowIn(const Dialog& dialog) const {
        dialog.Item(IDC_PROPERTY_FILE).SetText(name);
        dialog.Item(IDC_PROPERTY_FULL_PATH).SetText(fullPath);
        // The date is read from the disk by the full path each time the window opens, not taken
        // from the record.
        dialog.Item(IDC_PROPERTY_DATE).SetText(FileTimeText(ModificationTime(fullPath)));
    }
};

// The name stays as the project has it and only the full path is completed: with the project in
// c:\work, src\a.c is shown under that name with the full path c:\work\src\a.c.
ShownFile InProject(std::string_view path) {
    return {std::string{path},
            IsAbsolutePath(path) ? std::string{path} : FullPath(CurrentProject().directory, path)};
}

// That of a source file has the Options button.
class GeneralPage final : public InformationPage {
public:
    explicit GeneralPage(ShownFile shown, ProjectFile* source = nullptr)
        : InformationPage(source ? "FILEPROP" : "HDRFILEPROP", "General"),
          shown_(std::move(shown)),
          source_(source) {}

private:
    void OnInit() override { shown_.ShowIn(*this); }

    void OnCommand(int id, int) override {
        if (id == IDC_PROPERTY_OPTIONS && source_) onEditFileOptions(GetParent(Handle()), *source_);
    }

    ShownFile shown_;
    // Null for anything but a source file. It also picks the dialog resource, and the page does
    // not own the record, which must outlive the sheet.
    ProjectFile* source_;
};

class ListPage final : public InformationPage {
public:
    ListPage(const char* resource, const char* title, int list, StringList entries)
        : InformationPage(resource, title), list_(list), entries_(std::move(entries)) {}

    bool IsEmpty() const { return entries_.empty(); }

private:
    void OnInit() override { List(list_).SetEntries(entries_); }

    int list_;
    StringList entries_;
};

class PathDialog final : public Dialog {
public:
    explicit PathDialog(ShownFile shown) : Dialog("FFILEPROP"), shown_(std::move(shown)) {}

private:
    void OnInit() override { shown_.ShowIn(*this); }

    ShownFile shown_;
};

void ShowGeneralSheet(const std::string& caption, ShownFile shown) {
    GeneralPage page{std::move(shown)};
    RunPropertySheet(MainWindow(), caption, {&page});
}

}  // namespace

void ShowFileProperties(ProjectFile& file) {
    GeneralPage general{InProject(file.path), &file};
    ListPage lists[] = {{"DEFPROP", "Defines", IDC_PROPERTY_DEFINES, file.defines},
                        {"DOCPROP", "Documentation", IDC_PROPERTY_DOCUMENTS, file.documents},
                        {"DEPPROP", "Dependencies", IDC_PROPERTY_DEPENDENCIES, ListDependencyItems(file)}};
    // These are addresses of the locals above, so the array has to stay in place until the sheet
    // has run. General comes first, and a list without entries gets no page.
    std::vector<PropertyPage*> pages{&general};
    for (ListPage& page : lists) {
        if (!page.IsEmpty()) pages.push_back(&page);
    }
    RunPropertySheet(MainWindow(), "File Properties", pages);
}

void ShowNodeProperties(const ProjectListNode& node) {
    ShowGeneralSheet("File Properties", InProject(node.path));
}

void ShowLibraryProperties(std::string_view path) {
    ShowGeneralSheet("Library Properties", InProject(path));
}

// An edit record brings its own full path, so the project directory plays no part here.
void ShowEditProperties(const EditRecord& edit) {
    ShowGeneralSheet("Edit Properties", {edit.path, edit.fullPath});
}

void ShowPathProperties(HWND owner, std::string_view path) {
    PathDialog{InProject(path)}.RunModal(owner);
}

}  // namespace vurl
