#include "build/options/builder_dialog.h"

#include <array>

#include "build/options/settings_dialog.h"
#include "build/options/utility_dialogs.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "resources/options.h"

namespace vurl {
namespace {

constexpr int kLongestFilter = 63'998;

// A library's form has no utilities, so its OK clears their run flags. Typing in a filter marks the
// project modified, as does an OK that switches a step on or off.
class BuilderDialog final : public SettingsDialog {
public:
    explicit BuilderDialog(ProjectRecord& project)
        : SettingsDialog(project.kind == ProjectKind::Library ? "LBUILDER" : "BUILDER"), project_(project) {}

private:
    void OnInit() override {
        BindFlag(IDC_RUN_QOBJ, project_.qobj.run);
        BindFlag(IDC_RUN_QHEX, project_.qhex.run);
        BindFlag(IDC_RUN_QPRD, project_.qprd.run);
        BindFlag(IDC_RUN_QLABS, project_.qlabs.run);
        BindFlag(IDC_RUN_QV695, project_.qv695.run);
        BindFlag(IDC_RUN_QVDWARF, project_.qvdwarf.run);

        OfferOptions(IDC_QOBJ_OPTIONS, EditObjInspectorOptions, project_.qobj);
        OfferOptions(IDC_QHEX_OPTIONS, EditHexConverterOptions, project_.qhex.settings);
        OfferOptions(IDC_QPRD_OPTIONS, EditDebugInfoOptions, project_.qprd);
        OfferOptions(IDC_QLABS_OPTIONS, EditAbsListerOptions, project_.qlabs.settings);
        OfferOptions(IDC_QV695_OPTIONS, EditIeee695Options, project_.qv695.settings);
        OfferOptions(IDC_QVDWARF_OPTIONS, EditDwarfConverterOptions, project_.qvdwarf.settings);

        constexpr std::string_view kNoFirst = "Undefined User 1 Filter ";
        constexpr std::string_view kNoSecond = "Undefined User 2 Filter ";
        BindFilter({IDC_RUN_PRE_FILTER1, IDC_PRE_FILTER1, kNoFirst}, project_.preLinkFilters[0]);
        BindFilter({IDC_RUN_POST_FILTER1, IDC_POST_FILTER1, kNoFirst}, project_.postLinkFilters[0]);
        BindFilter({IDC_RUN_PRE_FILTER2, IDC_PRE_FILTER2, kNoSecond}, project_.preLinkFilters[1]);
        BindFilter({IDC_RUN_POST_FILTER2, IDC_POST_FILTER2, kNoSecond}, project_.postLinkFilters[1]);
    }

    bool OnOk() override {
        const auto before = RunFlags();
        if (!SettingsDialog::OnOk()) return false;
        if (RunFlags() != before) SetProjectModified();
        return true;
    }

    std::array<bool, 10> RunFlags() const {
        return {project_.qobj.run,
                project_.qhex.run,
                project_.qprd.run,
                project_.qlabs.run,
                project_.qv695.run,
                project_.qvdwarf.run,
                project_.preLinkFilters[0].run,
                project_.preLinkFilters[1].run,
                project_.postLinkFilters[0].run,
                project_.postLinkFilters[1].run};
    }

    // What a utility's own dialog confirms is stored at once, as when it is opened from the menu.
    template <typename Settings>
    void OfferOptions(int buttonId, void (*edit)(HWND, Settings&), Settings& settings) {
        On(buttonId, BN_CLICKED, [this, edit, &settings] { edit(Handle(), settings); });
    }

    // A filter that is switched off keeps the command it had.
    void BindFilter(const OptionalField& field, UserStep& filter) {
        const Control edit = Item(field.editId);
        edit.LimitText(kLongestFilter);
        edit.SetText(filter.commandLine);
        BindFlag(field.checkId, filter.run);
        RequireText(field);
        On(field.editId, EN_UPDATE, [] { SetProjectModified(); });
        OnStore([edit, &filter] {
            if (filter.run) filter.commandLine = edit.Text();
        });
    }

    ProjectRecord& project_;
};

}  // namespace

void ConfigureBuilder() {
    BuilderDialog{CurrentProject()}.RunModal();
}

}  // namespace vurl
