// The menu of the installed targets, and the dialog that drops it.

#include <algorithm>

#include "base/win/files.h"
#include "base/win/handles.h"
#include "base/win/window.h"
#include "build/tools/installed_tools.h"
#include "frame/dialog.h"
#include "frame/host.h"
#include "frame/message_boxes.h"
#include "project/model/current_project.h"
#include "project/targets/target_description.h"
#include "project/targets/targets.h"
#include "resources/targets.h"

namespace vurl {
namespace {

struct StartupButton {
    int id;
    StartupKind kind;
};

// The last stands for any kind that has no button.
constexpr StartupButton kStartupButtons[] = {
    {IDC_TARGET_STANDARD, StartupKind::Standard},
    {IDC_TARGET_DATA_INIT, StartupKind::DataInitialization},
    {IDC_TARGET_USER_DEFINED, StartupKind::UserDefined},
};

UniqueMenu targetMenu;
std::vector<TargetChoice> targetList;  // by menu id, from IDM_TARGET_GENERIC

void AppendTarget(HMENU menu, TargetChoice target) {
    AppendMenuA(menu, MF_STRING, IDM_TARGET_GENERIC + targetList.size(), target.name.c_str());
    targetList.push_back(std::move(target));
}

void AppendEntries(HMENU menu, const std::vector<TargetEntry>& entries) {
    for (const TargetEntry& entry : entries) {
        if (entry.isFolder) {
            const HMENU popup = CreatePopupMenu();
            AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), entry.name.c_str());
            AppendEntries(popup, entry.entries);
        } else {
            AppendTarget(menu, {.name = entry.name, .directory = entry.directory});
        }
    }
}

class TargetDialog : public Dialog {
public:
    explicit TargetDialog(TargetChoice target)
        : Dialog("TARGETSELECT", IDC_TARGET_OK, IDC_TARGET_CANCEL), target_(std::move(target)) {}

    const TargetChoice& Target() const { return target_; }

private:
    // Without a target the other controls stay as the resource has them.
    void OnInit() override {
        Item(IDC_TARGET_NAME).SetText(target_.name);
        if (!target_.generic) ShowOptions();
    }

    void OnCommand(int id, int /*notification*/) override {
        const size_t menuIndex = id - IDM_TARGET_GENERIC;
        if (id == IDC_TARGET_SELECT) {
            DropMenu();
        } else if (id == IDC_TARGET_LINK_FILE) {
            EnableLinkFileOptions();
        } else if (menuIndex < targetList.size()) {
            Choose(targetList[menuIndex]);
            Item(IDC_TARGET_NAME).SetText(target_.name);
        }
    }

    // A name that names no installed target would end the program at the first use of its
    // description.
    bool OnOk() override {
        if (!FindNamedTarget()) {
            VurlMultError("Unknown Target: ", Item(IDC_TARGET_NAME).Text());
            return false;
        }
        if (!target_.generic) ReadTargetInfo();
        return true;
    }

    void OnCancel() override {
        target_ = GenericTarget();
        End(VurlQuestion("Project", "NO Target Specifed. Use \"Generic\" ?"));
    }

    void DropMenu() const {
        const RECT button = WindowRect(Item(IDC_TARGET_SELECT).Handle());
        TrackPopupMenu(targetMenu.get(), TPM_LEFTALIGN, button.left, button.bottom, 0, Handle(), nullptr);
    }

    bool ShowsTarget(const TargetChoice& target) const {
        return EqualsIgnoringCase(Trim(Item(IDC_TARGET_NAME).Text()), target.name);
    }

    // A typed name takes the directory of the installed target of that name. Two folders may hold
    // targets of one name, so the one already chosen goes first.
    bool FindNamedTarget() {
        if (ShowsTarget(target_)) return true;
        const auto named =
            std::ranges::find_if(targetList, [&](const auto& target) { return ShowsTarget(target); });
        if (named == targetList.end()) return false;
        target_ = *named;
        return true;
    }

    void Choose(const TargetChoice& target) {
        target_ = target;
        target_.linkFileAutomatic = target_.vectorsAutomatic = !target.generic;
        target_.useFloatingPoint = !target.generic && Item(IDC_TARGET_FLOAT).IsChecked();
        target_.startup = StartupKind::Standard;
        ShowOptions();
    }

    void ShowOptions() const {
        Item(IDC_TARGET_LINK_FILE).Check(target_.linkFileAutomatic);
        Item(IDC_TARGET_VECTORS).Check(target_.vectorsAutomatic);
        Item(IDC_TARGET_FLOAT).Check(target_.useFloatingPoint);
        const auto button =
            std::ranges::find(std::begin(kStartupButtons), std::prev(std::end(kStartupButtons)),
                              target_.startup, &StartupButton::kind);
        CheckRadioButton(Handle(), IDC_TARGET_STANDARD, IDC_TARGET_USER_DEFINED, button->id);
        Item(IDC_TARGET_LINK_FILE).Enable(!target_.generic);
        Item(IDC_TARGET_VECTORS).Enable(!target_.generic);
        EnableLinkFileOptions();
    }

    // The start-up file and the floating point library are lines of the automatic link file.
    void EnableLinkFileOptions() const {
        const bool automatic = Item(IDC_TARGET_LINK_FILE).IsChecked();
        for (const StartupButton& button : kStartupButtons) Item(button.id).Enable(automatic);
        Item(IDC_TARGET_FLOAT).Enable(automatic);
    }

    void ReadTargetInfo() {
        target_.linkFileAutomatic = Item(IDC_TARGET_LINK_FILE).IsChecked();
        target_.vectorsAutomatic = Item(IDC_TARGET_VECTORS).IsChecked();
        target_.useFloatingPoint = Item(IDC_TARGET_FLOAT).IsChecked();
        // With none checked, as the dialog comes without a project, the last one is taken.
        target_.startup = StartupKind::UserDefined;
        for (const StartupButton& button : kStartupButtons) {
            if (Item(button.id).IsChecked()) target_.startup = button.kind;
        }
    }

    TargetChoice target_;
};

}  // namespace

void BuildTargetMenu() {
    targetMenu.reset(CreatePopupMenu());
    targetList.clear();
    AppendTarget(targetMenu.get(), GenericTarget());
    AppendEntries(targetMenu.get(),
                  ScanTargetDirectory(RealDisk(), InstallDirectory(), "devices_" + TargetFamily()));
}

std::optional<TargetChoice> SelectTarget(ProjectKind kind) {
    const bool onlyGeneric = targetList.size() <= 1;
    if (kind == ProjectKind::Library || onlyGeneric) return GenericTarget();
    TargetDialog dialog{CurrentProject().target.value_or(GenericTarget())};
    if (!dialog.RunModal()) return std::nullopt;
    return dialog.Target();
}

}  // namespace vurl
