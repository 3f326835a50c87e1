// Reads and works one of the project pane's trees.
//
//     Tree files{ide};
//     EXPECT_EQ(files.Kind({"Source Files", "main.c"}), TreeItemKind::StaleFile);
//     files.Choose({"Source Files", "main.c"}, IDT_COMPILE);
//     ide.Finish();
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "project/browser/kind_table.h"
#include "project/browser/project_pane.h"
#include "resources/browser.h"
#include "tests/scenarios/driver/ide.h"

namespace vurl::test {

// The labels that lead to an item, without the blanks around them; "Defines*" matches any ending. It
// starts below the root item, which {} names, except in the Data View. The items on the way are opened.
using ItemPath = StringList;

class Tree {
public:
    // It finds its window each time, so it outlasts a change of project.
    explicit Tree(Ide& ide, ProjectView view = ProjectView::Files) : ide_(&ide), view_(view) {}

    HWND Handle() const;
    // Begins to bring its tab to the front; the Data View may ask something first.
    void BeginShowing() const;

    HTREEITEM Item(const ItemPath& path) const;
    bool Has(const ItemPath& path) const;
    // With its blanks.
    std::string Label(const ItemPath& path) const;
    TreeItemKind Kind(const ItemPath& path) const;
    TreeImage Image(const ItemPath& path) const;
    bool HasButton(const ItemPath& path) const;
    // Opens the item, and gives the labels without the blanks around them.
    StringList Children(const ItemPath& path) const;

    void Expand(const ItemPath& path) const;
    void Collapse(const ItemPath& path) const;

    // These wait for what was begun before, and then return at once. The key is VK_SHIFT or VK_CONTROL.
    void Click(const ItemPath& path, int heldKey = 0) const;
    void DoubleClick(const ItemPath& path) const;
    void RightClick(const ItemPath& path, int heldKey = 0) const;
    PopupWindow Popup(const ItemPath& path) const;
    void Choose(const ItemPath& path, int command) const;
    // The same as a user does it: the right button on the item, and the left one on the menu's item,
    // as real mouse input.
    void ChooseWithMouse(const ItemPath& path, int command) const;
    void PressKey(const ItemPath& path, int key) const;
    // Ends with the left button released over the target, or with another mouse message there.
    void Drag(const ItemPath& from, const ItemPath& to, UINT end = WM_LBUTTONUP) const;
    // As from the Explorer.
    void Drop(const StringList& fullPaths) const;

    // False when the item refuses.
    bool StartLabelEdit(const ItemPath& path) const;
    // These wait for a label's edit box. The second returns at once.
    std::string EditedLabel() const;
    void EnterLabel(std::string_view text) const;
    // Real key strokes into a label's edit box: the text, and once the box shows it, Enter. Returns
    // at once.
    void TypeLabel(std::string_view text) const;
    bool IsEditingLabel() const;
    void CancelLabel() const;

private:
    HTREEITEM Find(const ItemPath& path) const;
    void Toggle(HTREEITEM item, int key) const;
    LPARAM Reveal(const ItemPath& path) const;
    void BeginPress(LPARAM point, UINT down, UINT up, int heldKey) const;
    HWND EditBox() const;

    Ide* ide_;
    ProjectView view_;
};

}  // namespace vurl::test
