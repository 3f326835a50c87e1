#include "project/browser/project_tree.h"

#include "base/win/window.h"
#include "project/browser/kind_table.h"
#include "project/browser/tree_images.h"

namespace vurl {
namespace {

constexpr UINT kImages = TVIF_IMAGE | TVIF_SELECTEDIMAGE;

int ImageOf(TreeItemKind kind, bool open) {
    const KindTraits traits = TraitsOf(kind);
    return static_cast<int>(open ? traits.openImage.value_or(traits.image) : traits.image);
}

}  // namespace

HTREEITEM ProjectTree::InsertTreeItem(HTREEITEM parent, std::string_view label, TreeItemKind kind,
                                      HTREEITEM after) const {
    std::string text{label};
    const int image = kind == TreeItemKind::Document ? DocumentImage(label) : ImageOf(kind, false);
    TVINSERTSTRUCTA insertion{.hParent = parent, .hInsertAfter = after};
    insertion.item = {.mask = TVIF_TEXT | TVIF_PARAM | kImages,
                      .pszText = text.data(),
                      .iImage = image,
                      .iSelectedImage = image,
                      .lParam = static_cast<LPARAM>(kind)};
    if (IsFilledOnOpening(kind)) {
        insertion.item.mask |= TVIF_CHILDREN;
        insertion.item.cChildren = 1;
    }
    return reinterpret_cast<HTREEITEM>(SendPointer(Handle(), TVM_INSERTITEMA, 0, &insertion));
}

void ProjectTree::Delete(HTREEITEM item) const {
    if (item) SendPointer(Handle(), TVM_DELETEITEM, 0, item);
}

void ProjectTree::DeleteTreeChildren(HTREEITEM item) const {
    if (!item) return;
    for (const HTREEITEM child : Children(item)) Delete(child);
}

void ProjectTree::SortChildren(HTREEITEM item) const {
    if (item) SendPointer(Handle(), TVM_SORTCHILDREN, FALSE, item);
}

void ProjectTree::Expand(HTREEITEM item) const {
    if (item && !IsExpanded(item)) Toggle(item, TVE_EXPAND);
}

void ProjectTree::Collapse(HTREEITEM item) const {
    if (!IsExpanded(item)) return;
    Toggle(item, TVE_COLLAPSE);
    ShowOpen(item, false);
}

void ProjectTree::Select(HTREEITEM item) const {
    if (item) SendPointer(Handle(), TVM_SELECTITEM, TVGN_CARET, item);
}

void ProjectTree::SetLabel(HTREEITEM item, std::string_view label) const {
    std::string text{label};
    Set({.mask = TVIF_TEXT, .hItem = item, .pszText = text.data()});
}

void ProjectTree::SetKind(HTREEITEM item, TreeItemKind kind) const {
    const int image = ImageOf(kind, IsExpanded(item) && HasChildren(item));
    Set({.mask = TVIF_PARAM | kImages,
         .hItem = item,
         .iImage = image,
         .iSelectedImage = image,
         .lParam = static_cast<LPARAM>(kind)});
}

void ProjectTree::ShowOpen(HTREEITEM item, bool open) const {
    const int image = ImageOf(Kind(item), open);
    Set({.mask = kImages, .hItem = item, .iImage = image, .iSelectedImage = image});
}

void ProjectTree::ShowButton(HTREEITEM item, bool shown) const {
    Set({.mask = TVIF_CHILDREN, .hItem = item, .cChildren = shown});
}

std::string ProjectTree::Label(HTREEITEM item) const {
    // The control does not tell a label's length.
    for (int room = MAX_PATH; item; room *= 2) {
        std::string buffer(room, '\0');
        TVITEMA request{.mask = TVIF_TEXT, .hItem = item, .pszText = buffer.data(), .cchTextMax = room};
        SendPointer(Handle(), TVM_GETITEMA, 0, &request);
        if (std::string label = request.pszText; std::ssize(label) < room - 1) return label;
    }
    return {};
}

TreeItemKind ProjectTree::Kind(HTREEITEM item) const {
    return static_cast<TreeItemKind>(Get(item, TVIF_PARAM).lParam);
}

bool ProjectTree::IsExpanded(HTREEITEM item) const {
    return Get(item, TVIF_STATE).state & TVIS_EXPANDED;
}

bool ProjectTree::HasChildren(HTREEITEM item) const {
    return item && Next(item, TVGN_CHILD);
}

HTREEITEM ProjectTree::Parent(HTREEITEM item) const {
    return item ? Next(item, TVGN_PARENT) : nullptr;
}

std::vector<HTREEITEM> ProjectTree::Children(HTREEITEM item) const {
    std::vector<HTREEITEM> children;
    for (HTREEITEM child = Next(item, item ? TVGN_CHILD : TVGN_ROOT); child; child = Next(child, TVGN_NEXT)) {
        children.push_back(child);
    }
    return children;
}

HTREEITEM ProjectTree::Child(HTREEITEM item, TreeItemKind kind) const {
    HTREEITEM child = Next(item, item ? TVGN_CHILD : TVGN_ROOT);
    while (child && Kind(child) != kind) child = Next(child, TVGN_NEXT);
    return child;
}

HTREEITEM ProjectTree::Selection() const {
    return Next(nullptr, TVGN_CARET);
}

HTREEITEM ProjectTree::ItemAt(POINT point) const {
    TVHITTESTINFO hit{.pt = point};
    return reinterpret_cast<HTREEITEM>(SendPointer(Handle(), TVM_HITTEST, 0, &hit));
}

bool ProjectTree::IsOnItem(POINT point) const {
    TVHITTESTINFO hit{.pt = point};
    SendPointer(Handle(), TVM_HITTEST, 0, &hit);
    return hit.flags & TVHT_ONITEM;
}

RECT ProjectTree::LineRect(HTREEITEM item) const {
    union {
        HTREEITEM item;
        RECT rect;
    } request{item};
    return item && SendPointer(Handle(), TVM_GETITEMRECT, FALSE, &request) ? request.rect : RECT{};
}

TVITEMA ProjectTree::Get(HTREEITEM item, UINT mask) const {
    TVITEMA request{.mask = mask, .hItem = item, .stateMask = TVIS_EXPANDED};
    if (item) SendPointer(Handle(), TVM_GETITEMA, 0, &request);
    return request;
}

void ProjectTree::Set(TVITEMA item) const {
    if (item.hItem) SendPointer(Handle(), TVM_SETITEMA, 0, &item);
}

// The control only tells the tree host of this while it believes that the item was never open.
void ProjectTree::Toggle(HTREEITEM item, UINT action) const {
    Set({.mask = TVIF_STATE, .hItem = item, .stateMask = TVIS_EXPANDEDONCE});
    SendPointer(Handle(), TVM_EXPAND, action, item);
}

HTREEITEM ProjectTree::Next(HTREEITEM item, UINT relation) const {
    return reinterpret_cast<HTREEITEM>(SendPointer(Handle(), TVM_GETNEXTITEM, relation, item));
}

}  // namespace vurl
