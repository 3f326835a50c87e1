#include "project/browser/tree_host.h"

#include "base/win/guard.h"
#include "frame/message_boxes.h"
#include "frame/window_classes.h"
#include "project/analysis/data_view.h"
#include "project/browser/dependency_items.h"
#include "project/browser/directory_items.h"
#include "project/browser/file_view.h"
#include "project/browser/kind_table.h"
#include "project/browser/project_pane.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;

WNDPROC baseTreeProc;

void FillOnOpening(const TreeItem& item) {
    const Kind kind = item.Kind();
    if (IsDirectoryKind(kind)) {
        AddDirectoryToTree(item.handle);
    } else if (IsFileKind(kind)) {
        ProjectFile& file = *FindFileByItem(item.handle);
        RefreshFileInfoItems(file);
        if (IsBuiltFileKind(kind)) AddFileAnalysisItems(file);
    } else if (kind == Kind::Include) {
        AddFileDependencies(item.handle, *FileOfItem(item.handle));
    }
}

void TreeItemExpanding(const TreeItem& item, bool opening) {
    if (opening && !item.tree.IsExpanded(item.handle)) FillOnOpening(item);
    if (item.tree.HasChildren(item.handle)) item.tree.ShowOpen(item.handle, opening);
}

void TreeItemCollapsed(const TreeItem& item) {
    if (IsDirectoryKind(item.Kind())) CloseDirectoryItem(item.handle);
    if (IsFileKind(item.Kind())) RemoveFileAnalysisItems(*FindFileByItem(item.handle));
}

LRESULT OnTreeNotice(NMHDR& notice) {
    const ProjectTree tree{notice.hwndFrom};
    const auto& change = reinterpret_cast<const NMTREEVIEWA&>(notice);
    switch (notice.code) {
        case TVN_ITEMEXPANDINGA:
            TreeItemExpanding({tree, change.itemNew.hItem}, change.action & TVE_EXPAND);
            break;
        case TVN_ITEMEXPANDEDA:
            if (!tree.IsExpanded(change.itemNew.hItem)) TreeItemCollapsed({tree, change.itemNew.hItem});
            break;
        case TVN_BEGINLABELEDITA:
            return !IsGroupKind(tree.Kind(reinterpret_cast<NMTVDISPINFOA&>(notice).item.hItem));
        default: break;
    }
    return 0;
}

LRESULT ProjectTreeWndProc(HWND tree, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(baseTreeProc, tree, message, wParam, lParam);
}

}  // namespace

void SuperclassTreeView() {
    if (WNDCLASSA system; !GetClassInfoA(nullptr, WC_TREEVIEWA, &system)) {
        VurlError(" CANT GET TREEVIEW ");
        EndProcess(ExitCode::NoTreeView);
    }
    baseTreeProc = RegisterSuperclass(WC_TREEVIEWA, kTreeClass, Guarded<ProjectTreeWndProc>);
    if (!baseTreeProc) {
        VurlError(" CANT REGISTER VURLTREE ");
        EndProcess(ExitCode::TreeClassRefused);
    }
}

LRESULT TreeHostWndProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) return OnTreeNotice(*reinterpret_cast<NMHDR*>(lParam));
    return DefWindowProcA(host, message, wParam, lParam);
}

void PostLabelEdit(HTREEITEM item) {
    PostMessageA(FileViewTree().Handle(), TVM_EDITLABELA, 0, reinterpret_cast<LPARAM>(item));
}

}  // namespace vurl
