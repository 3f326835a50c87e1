#include "build/options/linker_dialog.h"

#include "build/options/option_rows.h"
#include "build/options/option_selection.h"
#include "build/tools/installed_tools.h"
#include "frame/directory_dialogs.h"
#include "frame/host.h"
#include "project/browser/file_view.h"
#include "project/model/current_project.h"
#include "resources/options.h"

namespace vurl {
namespace {

FileFilters ExecutableFilters() {
    FileFilters filters;
    for (const std::string& suffix : TargetSuffixes()) {
        filters.push_back({CatStrings("Exec Files(*", suffix, ")"), "*" + suffix});
    }
    filters.push_back({" All Files(*.*)", "*.*"});
    return filters;
}

// A box enables the button that browses for its file. The edit stays usable, and OK reads it only
// while its box is checked.
OptionalField FileField(int checkId, int editId) {
    return {.checkId = checkId, .editId = editId, .grayedWithBox = false};
}

class LinkerDialog final : public OptionListDialog {
public:
    explicit LinkerDialog(ProjectRecord& project)
        : OptionListDialog("LINKEDIT", LinkerDefinition(), project.linker.optionString),
          linker_(project.linker),
          automatic_(project.HasAutomaticLinkFile()) {}

private:
    void OnInit() override {
        BindFiles();
        BindLibrariesPath();
        BindBankSpecification();
        BindOptionRows();
        OnStore([this] { linker_.optionString = LinkerOptionString(Tool()); });
    }

    void BindFiles() {
        BindFile(FileField(IDC_OUTPUT_CHECK, IDC_OUTPUT_FILE), IDC_LINK_OUTPUT_FIND, linker_.outputFile,
                 ExecutableFilters());
        BindFile(FileField(IDC_LINK_COMMAND_CHECK, IDC_LINK_COMMAND_FILE), IDC_LINK_COMMAND_FIND,
                 linker_.commandFile, {{"Link Files(*.lkf)", "*.lkf"}});
        BindFile(FileField(IDC_LINK_MAP_CHECK, IDC_LINK_MAP_FILE), IDC_LINK_MAP_FIND, linker_.mapFile,
                 {{"Map Files(*.map)", "*.map"}});
        BindFile(FileField(IDC_LINK_ERRORS_CHECK, IDC_LINK_ERRORS_FILE), IDC_LINK_ERRORS_FIND,
                 linker_.errorFile, {{"Error Files(*.err)", "*.err"}});
        if (automatic_ && !linker_.commandFile.empty()) {
            for (const int id : {IDC_LINK_COMMAND_CHECK, IDC_LINK_COMMAND_FILE, IDC_LINK_COMMAND_FIND}) {
                Item(id).Enable(false);
            }
        }
    }

    void BindLibrariesPath() {
        BindText(IDC_LINK_LIBS_PATH, linker_.librariesPath);
        On(IDC_LINK_EDIT_LIBS_PATH, BN_CLICKED, [this] {
            const Control shown = Item(IDC_LINK_LIBS_PATH);
            if (const auto path = EditPathList("Libraries Path Editor", shown.Text(), Handle()))
                shown.SetText(*path);
        });
    }

    void BindBankSpecification() {
        const bool banked = LinkerBankSize() != 0;
        for (const int id : {IDC_LINK_BANK_GROUP, IDC_LINK_BANK_ON, IDC_LINK_BANK_OFF}) Item(id).Show(banked);
        const bool on = linker_.bankSpecification && banked;
        Item(IDC_LINK_BANK_ON).Check(on);
        Item(IDC_LINK_BANK_OFF).Check(!on);
        OnStore([this] { linker_.bankSpecification = Item(IDC_LINK_BANK_ON).IsChecked(); });
    }

    LinkerSettings& linker_;
    bool automatic_;
};

}  // namespace

void EditLinkerOptions() {
    ProjectRecord& project = CurrentProject();
    if (!LinkerDialog{project}.Edit() || project.linker.outputFile.empty()) return;
    project.outputFile = project.linker.outputFile;
    RefreshProjectLabels();
}

}  // namespace vurl
