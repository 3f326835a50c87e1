// Reads and works the editors.
//
//     Editors editors{ide};
//     editors.Open("main.c");
//     editors.Type("int i;");
//     EXPECT_EQ(editors.Tabs(), StringList{"main.c *"});
#pragma once

#include <windows.h>

#include <Scintilla.h>

#include <string>
#include <string_view>

#include "tests/scenarios/driver/ide.h"

namespace vurl::test {

class Editors {
public:
    explicit Editors(Ide& ide) : ide_(&ide) {}

    // As a plug-in would, with VurlFileGet. A relative path starts at the current directory.
    void Open(std::string_view path) const;
    // With File/New: the entry of its list, from 0.
    void New(int entry) const;

    HWND TabControl() const;
    // Their texts from left to right, with " *" after a modified one.
    StringList Tabs() const;
    // Empty when there is no editor.
    std::string ActiveTab() const;

    // The rest concerns the active editor, and fails without one.
    HWND Window() const;
    Control Scintilla() const;
    std::string Text() const;
    std::string SelectedText() const;
    // Both from 1.
    int CaretLine() const;
    int CaretColumn() const;
    bool IsReadOnly() const;

    // Key by key; '\n' is the Enter key.
    void Type(std::string_view text) const;
    void Select(int anchor, int caret) const;
    // The first place where the text stands.
    void Select(std::string_view text) const;
    void GoToLine(int line) const;

    PopupWindow ContextMenu() const;
    PopupWindow TabMenu(int tab) const;
    // Begins a click on the first place where the text stands.
    void Click(std::string_view text) const;

private:
    int PositionOf(std::string_view text) const;

    Ide* ide_;
};

}  // namespace vurl::test
