#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/win/controls.h"
#include "project/browser/tree_item_kind.h"

namespace vurl {

// A typed view of one of the project pane's trees. While there is no such tree it is false, does
// nothing and has no items.
class ProjectTree : public Control {
public:
    using Control::Control;

    explicit operator bool() const { return Handle() != nullptr; }

    // The one way in which items enter the trees. A null parent gives a root item.
    HTREEITEM InsertTreeItem(HTREEITEM parent, std::string_view label, TreeItemKind kind,
                             HTREEITEM after = TVI_LAST) const;
    // These do nothing for a null item.
    void Delete(HTREEITEM item) const;
    void DeleteTreeChildren(HTREEITEM item) const;
    void SortChildren(HTREEITEM item) const;
    void Expand(HTREEITEM item) const;
    void Collapse(HTREEITEM item) const;
    // Also brings the item into view.
    void Select(HTREEITEM item) const;
    void SetLabel(HTREEITEM item, std::string_view label) const;
    // With the image that belongs to the kind.
    void SetKind(HTREEITEM item, TreeItemKind kind) const;
    // Shows the open or the closed image of the item's kind.
    void ShowOpen(HTREEITEM item, bool open) const;
    // Whether an item without children can be opened.
    void ShowButton(HTREEITEM item, bool shown) const;

    std::string Label(HTREEITEM item) const;
    TreeItemKind Kind(HTREEITEM item) const;
    bool IsExpanded(HTREEITEM item) const;
    bool HasChildren(HTREEITEM item) const;

    HTREEITEM Parent(HTREEITEM item) const;
    // For null, the root items.
    std::vector<HTREEITEM> Children(HTREEITEM item) const;
    // The first child of that kind, or null.
    HTREEITEM Child(HTREEITEM item, TreeItemKind kind) const;
    HTREEITEM Selection() const;
    // The item in whose line the point lies.
    HTREEITEM ItemAt(POINT point) const;
    // Whether it also lies on that item's image or label.
    bool IsOnItem(POINT point) const;
    // The item's whole line; empty while it lies in a collapsed one.
    RECT LineRect(HTREEITEM item) const;

private:
    TVITEMA Get(HTREEITEM item, UINT mask) const;
    void Set(TVITEMA item) const;
    void Toggle(HTREEITEM item, UINT action) const;
    HTREEITEM Next(HTREEITEM item, UINT relation) const;
};

// One item of one tree, as a command gets it.
struct TreeItem {
    ProjectTree tree{nullptr};
    HTREEITEM handle = nullptr;

    TreeItemKind Kind() const { return tree.Kind(handle); }
    std::string Label() const { return tree.Label(handle); }
    TreeItem Parent() const { return {tree, tree.Parent(handle)}; }
};

}  // namespace vurl
