#include "base/win/window.h"
#include "build/options/option_rows.h"
#include "build/options/option_selection.h"
#include "build/options/utility_dialogs.h"
#include "build/tools/installed_tools.h"
#include "project/model/current_project.h"
#include "resources/options.h"

namespace vurl {
namespace {

class DebugInfoDialog final : public OptionListDialog {
public:
    explicit DebugInfoDialog(UtilityStep<DebugInfoSettings>& step)
        : OptionListDialog("QPRDEDIT", DebugInfoDefinition(), step.commandLine),
          step_(step),
          settings_(step.settings.value_or(DebugInfoSettings{})) {}

private:
    void OnInit() override {
        BindOptionRows();
        BindOutputFile(settings_.outputFile, " Missing Output File ");
        BindList(IDC_QPRD_FILES, IDC_ITEM_REMOVE, settings_.files);
        BindList(IDC_QPRD_FUNCTIONS, IDC_ITEM_REMOVE, settings_.functions);
        AddTypedItems(IDC_QPRD_ADD_FILE, IDC_QPRD_FILES);
        AddTypedItems(IDC_QPRD_ADD_FUNCTION, IDC_QPRD_FUNCTIONS);
        OfferProjectFiles();
        OnStore([this] {
            step_.commandLine = step_.program + SelectedWords(Tool());
            step_.settings = settings_;
        });

        const RECT window = WindowRect(Handle());
        FoldAdvanced({Width(window) / 2, Height(window)});
    }

    void OfferProjectFiles() {
        const ListControl files = List(IDC_QPRD_PROJECT_FILES);
        for (const ProjectFile* file : AllFiles(CurrentProject(), WalkOrder::TopLevelFirst))
            files.Add(file->path);
        Follow(IDC_QPRD_SHOW_FILES, [this](bool on) { ShowFileList(on); });
    }

    // The list takes the place of the item edit.
    void ShowFileList(bool on) const {
        Item(IDC_ITEM_LABEL).SetText(on ? "File List" : "Item name");
        Item(IDC_ITEM_TEXT).Show(!on);
        Item(IDC_QPRD_PROJECT_FILES).Show(on);
        Item(IDC_QPRD_ADD_FILE).Enable(on);
        Item(IDC_QPRD_ADD_FUNCTION).Enable(false);
    }

    std::string NewItem() const override {
        if (!Item(IDC_QPRD_SHOW_FILES).IsChecked()) return OptionListDialog::NewItem();
        const ListControl files = List(IDC_QPRD_PROJECT_FILES);
        const auto selection = files.Selection();
        return selection ? files.Entry(*selection) : "";
    }

    UtilityStep<DebugInfoSettings>& step_;
    DebugInfoSettings settings_;
};

}  // namespace

void EditDebugInfoOptions(HWND owner, UtilityStep<DebugInfoSettings>& step) {
    DebugInfoDialog{step}.Edit(owner);
}

}  // namespace vurl
