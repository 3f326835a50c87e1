// Typed views of the standard controls. They own nothing and are passed by value.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace vurl {

class Control {
public:
    explicit Control(HWND window) : window_(window) {}

    HWND Handle() const { return window_; }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageA(window_, message, wParam, lParam);
    }

    std::string Text() const;
    void SetText(std::string_view text) const;
    bool IsChecked() const;
    void Check(bool on) const;
    bool IsEnabled() const;
    // A control that loses its use while it has the focus passes the focus on.
    void Enable(bool on) const;
    void Show(bool on) const;
    // In a dialog. An edit's text is selected.
    void Focus() const;
    // How much can be typed into an edit.
    void LimitText(int length) const;

private:
    HWND window_;
};

// A list box or the list of a combo box, whichever the window is.
class ListControl : public Control {
public:
    explicit ListControl(HWND window);

    int Count() const;
    std::string Entry(int index) const;
    StringList Entries() const;
    // The first entry that equals the text without regard to case.
    std::optional<int> Find(std::string_view text) const;

    // Returns the new entry's index.
    int Add(std::string_view text) const;
    void Insert(int index, std::string_view text) const;
    void Remove(int index) const;
    void Clear() const;
    void SetEntries(const StringList& entries) const;

    std::optional<int> Selection() const;
    void Select(std::optional<int> index) const;

    // For a list box with multiple selection.
    std::vector<int> SelectedIndexes() const;
    void SetSelected(int index, bool on) const;

private:
    UINT Message(UINT forListBox, UINT forComboBox) const { return isComboBox_ ? forComboBox : forListBox; }

    bool isComboBox_;
};

// Lets a list box scroll far enough to show the whole text.
void FitListBoxExtent(ListControl list, std::string_view text);

}  // namespace vurl
