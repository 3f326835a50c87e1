#include "build/options/settings_dialog.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "base/win/common_dialogs.h"
#include "base/win/window.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "resources/options.h"

namespace vurl {
namespace {

void Resize(HWND window, SIZE size) {
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

SettingsDialog::SettingsDialog(const char* resource)
    : Dialog(resource, IDC_SETTINGS_OK, IDC_SETTINGS_CANCEL) {}

bool SettingsDialog::Edit(HWND owner) {
    if (!RunModal(owner)) return false;
    SetProjectModified();
    return true;
}

void SettingsDialog::On(int id, int notification, Action action) {
    handlers_.push_back({id, notification, std::move(action)});
}

void SettingsDialog::OnStore(Action action) {
    stores_.push_back(std::move(action));
}

void SettingsDialog::Follow(int checkId, const std::function<void(bool)>& apply) {
    const auto follow = [box = Item(checkId), apply] { apply(box.IsChecked()); };
    follow();
    On(checkId, BN_CLICKED, follow);
}

void SettingsDialog::RequireText(const OptionalField& field) {
    if (field.grayedWithBox)
        Follow(field.checkId, [edit = Item(field.editId)](bool checked) { edit.Enable(checked); });
    if (!field.mayBeEmpty) required_.push_back(field);
}

void SettingsDialog::BindFlag(int checkId, bool& value) {
    Item(checkId).Check(value);
    OnStore([box = Item(checkId), &value] { value = box.IsChecked(); });
}

void SettingsDialog::BindText(int editId, std::string& value) {
    Item(editId).SetText(value);
    OnStore([edit = Item(editId), &value] { value = edit.Text(); });
}

void SettingsDialog::BindOptionalText(const OptionalField& field, std::string& value) {
    const Control box = Item(field.checkId);
    const Control edit = Item(field.editId);
    box.Check(!value.empty());
    edit.SetText(value);
    RequireText(field);
    OnStore([box, edit, &value] { value = box.IsChecked() ? edit.Text() : ""; });
}

void SettingsDialog::BindFile(const OptionalField& field, int findId, std::string& path,
                              const FileFilters& filters) {
    BindOptionalText(field, path);
    Follow(field.checkId, [find = Item(findId)](bool checked) { find.Enable(checked); });
    On(findId, BN_CLICKED, [this, field, filters] { BrowseToolOutputFile(field.editId, filters); });
}

void SettingsDialog::BindOutputFile(std::string& path, std::string_view complaint) {
    BindFile({IDC_OUTPUT_CHECK, IDC_OUTPUT_FILE, complaint}, IDC_OUTPUT_FIND, path);
}

void SettingsDialog::BrowseToolOutputFile(int editId, const FileFilters& filters) const {
    // The file is named for a tool to write later, which says so itself when it cannot.
    const auto path = AskFileToSave(
        {.owner = Handle(), .title = "Output To", .filters = filters, .folderMustExist = false});
    if (path) Item(editId).SetText(IsOn(Option::ForceAbsoluteNames) ? *path : RelativeFilePath(*path));
}

void SettingsDialog::BindList(int listId, int removeId, StringList& entries) {
    const ListControl list = List(listId);
    const Control remove = Item(removeId);
    list.SetEntries(entries);
    remove.Enable(false);
    On(listId, LBN_SELCHANGE, [list, remove] {
        if (list.Selection()) remove.Enable(true);
    });
    On(removeId, BN_CLICKED, [list, remove] {
        if (const auto selection = list.Selection()) list.Remove(*selection);
        remove.Enable(false);
    });
    OnStore([list, &entries] { entries = list.Entries(); });
}

void SettingsDialog::AddTypedItems(int addId, int listId) {
    const Control add = Item(addId);
    add.Enable(false);
    Item(IDC_ITEM_TEXT).LimitText(kLongestText);
    On(IDC_ITEM_TEXT, EN_CHANGE, [add] { add.Enable(true); });
    On(addId, BN_CLICKED, [this, listId] { AddItem(listId, NewItem()); });
}

// The project file keeps no blanks around a value, so an item takes none: one of blanks alone would
// come back empty, and the project's defines end at their first empty one.
std::string SettingsDialog::NewItem() const {
    return std::string{Trim(Item(IDC_ITEM_TEXT).Text())};
}

void SettingsDialog::AddItem(int listId, std::string_view item) const {
    if (item.empty()) return;
    const StringList entries = List(listId).Entries();
    if (std::ranges::find(entries, item) != entries.end()) {
        VurlMultError("Item: ", item, " already in List");
    } else {
        List(listId).Add(item);
    }
}

void SettingsDialog::FoldAdvanced(SIZE folded) {
    const RECT window = WindowRect(Handle());
    const SIZE full{Width(window), Height(window)};
    Fold(folded);
    On(IDC_ADVANCED, BN_CLICKED, [this, folded, full] { foldedAway_.empty() ? Fold(folded) : Unfold(full); });
}

// What lies beyond the edge is hidden too, so that the keyboard cannot reach it.
void SettingsDialog::Fold(SIZE size) {
    Resize(Handle(), size);
    const RECT client = ClientRect(Handle());
    for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        POINT corner{};
        MapWindowPoints(child, Handle(), &corner, 1);
        if (!IsShown(child) || PtInRect(&client, corner)) continue;
        if (GetFocus() == child) Item(IDC_ADVANCED).Focus();
        Control{child}.Show(false);
        foldedAway_.push_back(child);
    }
    Item(IDC_ADVANCED).SetText("Show &Advanced");
}

void SettingsDialog::Unfold(SIZE size) {
    for (const HWND child : std::exchange(foldedAway_, {})) Control{child}.Show(true);
    Resize(Handle(), size);
    Item(IDC_ADVANCED).SetText("Hide &Advanced");
}

bool SettingsDialog::OnOk() {
    for (const OptionalField& field : required_) {
        const Control edit = Item(field.editId);
        if (!Item(field.checkId).IsChecked() || !edit.Text().empty()) continue;
        if (!field.complaint.empty()) VurlError(field.complaint);
        // A field folded away stays so: the keys must not type into a text that cannot be seen.
        if (IsShown(edit.Handle())) edit.Focus();
        return false;
    }
    for (const Action& store : stores_) store();
    return true;
}

void SettingsDialog::OnCommand(int id, int notification) {
    for (const Handler& handler : handlers_) {
        if (handler.id == id && handler.notification == notification) handler.action();
    }
}

}  // namespace vurl
