#include "build/options/defines_dialog.h"

#include "build/options/settings_dialog.h"
#include "project/browser/file_view.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "resources/options.h"

namespace vurl {
namespace {

class DefinesDialog final : public SettingsDialog {
public:
    DefinesDialog(StringList& defines, bool ofFile)
        : SettingsDialog("DEFINEEDIT"), defines_(defines), ofFile_(ofFile) {}

private:
    void OnInit() override {
        BindList(IDC_DEFINES_LIST, IDC_DEFINES_REMOVE, defines_);
        AddTypedItems(IDC_DEFINES_ADD, IDC_DEFINES_LIST);
        Item(IDC_DEFINES_ADD_PROJECT).Show(ofFile_);
        On(IDC_DEFINES_ADD_PROJECT, BN_CLICKED, [this] {
            for (const std::string& define : CurrentProject().defines) AddItem(IDC_DEFINES_LIST, define);
        });
    }

    StringList& defines_;
    bool ofFile_;
};

bool EditDefinesOf(ProjectScope& owner, bool isFile = false) {
    if (!DefinesDialog{owner.defines, isFile}.Edit()) return false;
    owner.definesChanged = CurrentTime();
    RefreshDefineItems(owner);
    return true;
}

}  // namespace

void EditDefines(ProjectRecord& project) {
    if (EditDefinesOf(project)) MarkProjectFiles();
}

void EditDefines(ProjectGroup& group) {
    if (EditDefinesOf(group)) MarkGroup(group);
}

void EditDefines(ProjectFile& file) {
    if (EditDefinesOf(file, /*isFile=*/true)) MarkFile(file);
}

}  // namespace vurl
