#include "base/win/controls.h"

#include "base/win/drawing.h"
#include "base/win/window.h"

namespace vurl {
namespace {

std::optional<int> IndexOrNothing(LRESULT result) {
    return result < 0 ? std::nullopt : std::optional{static_cast<int>(result)};
}

}  // namespace

std::string Control::Text() const {
    return WindowText(window_);
}

void Control::SetText(std::string_view text) const {
    SendPointer(window_, WM_SETTEXT, 0, std::string{text}.c_str());
}

bool Control::IsChecked() const {
    return Send(BM_GETCHECK) == BST_CHECKED;
}

void Control::Check(bool on) const {
    Send(BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED);
}

bool Control::IsEnabled() const {
    return IsWindowEnabled(window_);
}

void Control::Enable(bool on) const {
    if (!on && window_ && GetFocus() == window_) SendMessageA(GetParent(window_), WM_NEXTDLGCTL, 0, FALSE);
    EnableWindow(window_, on);
}

void Control::Show(bool on) const {
    ShowWindow(window_, on ? SW_SHOWNA : SW_HIDE);
}

void Control::Focus() const {
    SendMessageA(GetParent(window_), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(window_), TRUE);
}

void Control::LimitText(int length) const {
    Send(EM_LIMITTEXT, length);
}

ListControl::ListControl(HWND window)
    : Control(window), isComboBox_(EqualsIgnoringCase(WindowClassName(window), "ComboBox")) {}

int ListControl::Count() const {
    return IndexOrNothing(Send(Message(LB_GETCOUNT, CB_GETCOUNT))).value_or(0);
}

std::string ListControl::Entry(int index) const {
    const auto length = IndexOrNothing(Send(Message(LB_GETTEXTLEN, CB_GETLBTEXTLEN), index));
    if (!length) return {};
    std::string text(*length, '\0');
    text.resize(IndexOrNothing(SendPointer(Handle(), Message(LB_GETTEXT, CB_GETLBTEXT), index, text.data()))
                    .value_or(0));
    return text;
}

StringList ListControl::Entries() const {
    StringList entries;
    for (int index = 0, count = Count(); index < count; ++index) entries.push_back(Entry(index));
    return entries;
}

std::optional<int> ListControl::Find(std::string_view text) const {
    constexpr auto kFromTheStart = static_cast<WPARAM>(-1);
    return IndexOrNothing(SendPointer(Handle(), Message(LB_FINDSTRINGEXACT, CB_FINDSTRINGEXACT),
                                      kFromTheStart, std::string{text}.c_str()));
}

int ListControl::Add(std::string_view text) const {
    return static_cast<int>(
        SendPointer(Handle(), Message(LB_ADDSTRING, CB_ADDSTRING), 0, std::string{text}.c_str()));
}

void ListControl::Insert(int index, std::string_view text) const {
    SendPointer(Handle(), Message(LB_INSERTSTRING, CB_INSERTSTRING), index, std::string{text}.c_str());
}

void ListControl::Remove(int index) const {
    Send(Message(LB_DELETESTRING, CB_DELETESTRING), index);
}

void ListControl::Clear() const {
    Send(Message(LB_RESETCONTENT, CB_RESETCONTENT));
}

void ListControl::SetEntries(const StringList& entries) const {
    Clear();
    for (const std::string& entry : entries) Add(entry);
}

std::optional<int> ListControl::Selection() const {
    return IndexOrNothing(Send(Message(LB_GETCURSEL, CB_GETCURSEL)));
}

void ListControl::Select(std::optional<int> index) const {
    Send(Message(LB_SETCURSEL, CB_SETCURSEL), index.value_or(-1));
}

std::vector<int> ListControl::SelectedIndexes() const {
    std::vector<int> indexes(IndexOrNothing(Send(LB_GETSELCOUNT)).value_or(0));
    if (!indexes.empty()) SendPointer(Handle(), LB_GETSELITEMS, indexes.size(), indexes.data());
    return indexes;
}

void ListControl::SetSelected(int index, bool on) const {
    Send(LB_SETSEL, on, index);
}

void FitListBoxExtent(ListControl list, std::string_view text) {
    constexpr int kMargins = 4;
    const ClientDc dc{list.Handle()};
    const auto selected = Select(dc, reinterpret_cast<HFONT>(list.Send(WM_GETFONT)));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
    const int width = size.cx + kMargins;
    if (width > list.Send(LB_GETHORIZONTALEXTENT)) list.Send(LB_SETHORIZONTALEXTENT, width);
}

}  // namespace vurl
