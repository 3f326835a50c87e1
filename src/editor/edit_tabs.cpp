#include "editor/edit_tabs.h"

#include <commctrl.h>

#include <algorithm>

#include "base/text.h"
#include "base/win/files.h"
#include "base/win/window.h"
#include "frame/status_bar.h"

namespace vurl {
namespace {

HWND tabControl;
std::vector<EditRecord*> edits;  // one for each tab

int CurrentTab() {
    return tabControl ? TabCtrl_GetCurSel(tabControl) : -1;
}

// The second comparison also folds the letters beyond ASCII.
bool IsSamePath(const std::string& a, const std::string& b) {
    return EqualsIgnoringCase(a, b) || lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

}  // namespace

HWND EditTabControl() {
    return tabControl;
}

void SetEditTabControl(HWND tabs) {
    tabControl = tabs;
    edits.clear();
}

std::vector<EditRecord*> AllEdits() {
    return edits;
}

EditRecord* GetActiveEdit() {
    return EditOfTab(CurrentTab());
}

EditRecord* EditOfTab(int tab) {
    return tab >= 0 && tab < std::ssize(edits) ? edits[tab] : nullptr;
}

EditRecord* EditOfWindow(HWND window) {
    const auto edit = std::ranges::find(edits, window, &EditRecord::window);
    return edit == edits.end() ? nullptr : *edit;
}

EditRecord* FindEditWindow(std::string_view path) {
    if (edits.empty() || path.empty()) return nullptr;
    const std::string fullPath = EditorFullPath(path);
    const auto edit =
        std::ranges::find_if(edits, [&](const EditRecord* e) { return IsSamePath(e->fullPath, fullPath); });
    return edit == edits.end() ? nullptr : *edit;
}

std::string EditorFullPath(std::string_view path) {
    std::string fullPath = FullPath(path);
    if (!Contains(fullPath, "~")) return fullPath;

    // It may hold short names.
    std::string longPath(GetLongPathNameA(fullPath.c_str(), nullptr, 0), '\0');
    longPath.resize(GetLongPathNameA(fullPath.c_str(), longPath.data(), static_cast<DWORD>(longPath.size())));
    return longPath.empty() ? fullPath : longPath;
}

int GetEditTabIndex(const EditRecord& edit) {
    const auto place = std::ranges::find(edits, &edit);
    return place == edits.end() ? -1 : static_cast<int>(place - edits.begin());
}

std::string GetEditTabText(const EditRecord& edit) {
    std::string text = MarkedTabText(edit);
    text.resize(std::min(text.find('*'), text.size()));
    return text;
}

std::string MarkedTabText(const EditRecord& edit) {
    return CatStrings(edit.title, edit.readOnly ? " (read only)" : "", edit.modified ? " *" : "");
}

void SetActiveEdit(const EditRecord& edit) {
    TabCtrl_SetCurSel(tabControl, GetEditTabIndex(edit));
    PlaceActiveEdit();
    ShowWindow(edit.window, SW_SHOWNA);
    SetFocus(edit.control.Handle());
    for (const EditRecord* other : edits) {
        if (other == &edit || !IsShown(other->window)) continue;
        other->control.Send(SCI_CALLTIPCANCEL);
        ShowWindow(other->window, SW_HIDE);
    }
    ShowCaretPosition(edit);
}

void PlaceActiveEdit() {
    if (const EditRecord* edit = GetActiveEdit()) PlaceWindow(edit->window, TabDisplayRect(tabControl));
}

void ShowCaretPosition(const EditRecord& edit) {
    const Position caret = edit.control.Caret();
    ShowLineCol(edit.control.LineOf(caret) + 1, edit.control.ColumnOf(caret) + 1);
}

void ScrollEditToLine(const EditRecord& edit, int line) {
    const ScintillaControl control = edit.control;
    const LRESULT wanted = line - 1;
    const LRESULT top = control.Send(SCI_GETFIRSTVISIBLELINE);
    if (wanted < top || wanted > top + control.Send(SCI_LINESONSCREEN))
        control.Send(SCI_LINESCROLL, 0, wanted - top);
}

void AddEditTab(EditRecord& edit, int image) {
    edits.insert(edits.begin(), &edit);
    std::string text = GetEditTabText(edit);
    const TCITEMA item{.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM,
                       .pszText = text.data(),
                       .iImage = image,
                       .lParam = reinterpret_cast<LPARAM>(edit.window)};
    SendPointer(tabControl, TCM_INSERTITEMA, 0, &item);
}

void RemoveEditTab(const EditRecord& edit) {
    const int tab = GetEditTabIndex(edit);
    if (tab < 0) return;
    edits.erase(edits.begin() + tab);
    TabCtrl_DeleteItem(tabControl, tab);
    InvalidateRect(tabControl, nullptr, TRUE);
    if (edits.empty()) ShowLineCol(-1, -1);
}

void MarkTabModified(EditRecord& edit, bool modified) {
    edit.modified = modified;
    std::string text = MarkedTabText(edit);
    const TCITEMA item{.mask = TCIF_TEXT, .pszText = text.data()};
    SendPointer(tabControl, TCM_SETITEMA, GetEditTabIndex(edit), &item);
    // The tabs move with the new width of this one; what a shorter text no longer covers is erased.
    InvalidateRect(tabControl, nullptr, TRUE);
    if (const EditRecord* current = GetActiveEdit()) {
        InvalidateRect(current->window, nullptr, TRUE);
        InvalidateRect(current->control.Handle(), nullptr, TRUE);
    }
}

}  // namespace vurl
