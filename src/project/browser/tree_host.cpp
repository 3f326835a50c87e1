/*
 * Puts a window procedure of its own in front of the system tree view, and answers the
 * notifications that the trees send to their parent. The procedure notes the mouse position, from
 * which the click handlers later find their item. Work that must not run inside a notification is
 * posted to the tree and done when the message arrives. Popup commands reach the parent without an
 * item, so the right click keeps it for them. SuperclassTreeView has to run before a tree of the
 * class is created.
 */
#include "project/browser/tree_host.h"

#include <optional>
#include <utility>

#include "base/win/guard.h"
#include "base/win/window.h"
#include "frame/message_boxes.h"
#include "frame/window_classes.h"
#include "project/analysis/data_view.h"
#include "project/browser/associations.h"
#include "project/browser/dependency_items.h"
#include "project/browser/directory_items.h"
#include "project/browser/file_view.h"
#include "project/browser/item_files.h"
#include "project/browser/label_editing.h"
#include "project/browser/project_pane.h"
#include "project/browser/tree_drag.h"
#include "project/browser/tree_popups.h"
#include "project/browser/tree_tips.h"
#include "project/project_files.h"
#include "resources/browser.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;

// Posted to a tree, for what must wait until the control has done with the mouse or the edit box.
enum : UINT { TreeDoubleClickMessage = WM_USER + 2 };
constexpr UINT kBeginGroupEditMessage = WM_USER + 3;  // lParam: the item
constexpr UINT kLabelEditedMessage = WM_USER + 4;

// The system tree view's own procedure, which gets each message that is not used up here.
WNDPROC baseTreeProc;
// Set by the move, button-down and button-up messages that OnMouse sees. A double click is not one
// of them, so its handler uses the position of the message before.
POINT treeMousePosition;
TreeItem currentTreeItem;  // the one that the popup was shown for
TreeItem editedItem;
// Empty when the edit was given up, which differs from a text that was edited down to nothing.
std::optional<std::string> editedText;

TreeItem ItemUnderMouse(ProjectTree tree) {
    return {tree, tree.ItemAt(treeMousePosition)};
}

void StartDebuggerOf(const TreeItem& item) {
    if (item.Kind() == Kind::FirstDebugger) onStartDebugger(0);
    if (item.Kind() == Kind::SecondDebugger) onStartDebugger(1);
}

void TreeClick(const TreeItem& item) {
    if (!IsBuiltFileKind(item.Kind())) return;
    if (IsKeyDown(VK_SHIFT)) {
        onTreeCommand(IDT_FILE_PROPERTIES, item);
    } else if (IsKeyDown(VK_CONTROL)) {
        onTreeCommand(IDT_COMPILE, item);
    }
}

void TreeDoubleClick(const TreeItem& item) {
    switch (item.Kind()) {
        case Kind::File:
        case Kind::StaleFile:
        case Kind::MarkedFile:
        case Kind::ListedFile:
        case Kind::Include:
        case Kind::Header: EditItemFile(item); break;
        case Kind::Document: OpenWithAssociation(item.Label()); break;
        case Kind::FirstDebugger:
        case Kind::SecondDebugger:
            if (item.tree.IsOnItem(treeMousePosition)) StartDebuggerOf(item);
            break;
        default: GotoSymbolFromItem(item); break;
    }
}

void FillOnOpening(const TreeItem& item) {
    const Kind kind = item.Kind();
    if (ProjectFile* file = FindFileByItem(item.handle)) {
        // A missing file keeps the Dependencies label that it was made with until its state changes.
        if (kind == Kind::MissingFile) {
            ShowFileInfoItems(*file);
        } else {
            RefreshFileInfoItems(*file);
        }
        // These items last only while the file is open: TreeItemExpanded removes them on closing,
        // and the next opening adds them again.
        if (IsBuiltFileKind(kind)) AddFileAnalysisItems(*file);
    } else if (IsDirectoryKind(kind)) {
        AddDirectoryToTree(item.handle);
    } else if (kind == Kind::Include) {
        AddFileDependencies(item.handle, *FileOfItem(item.handle));
    }
}

void TreeItemExpanding(const TreeItem& item, bool opening) {
    // An expand request can also come for an item that is open already, which must not be filled a
    // second time.
    if (opening && !item.tree.IsExpanded(item.handle)) FillOnOpening(item);
    // Comes after the filling, so that new children count. An item that turned out to have none
    // keeps its picture.
    if (item.tree.HasChildren(item.handle)) item.tree.ShowOpen(item.handle, opening);
}

void TreeItemExpanded(const TreeItem& item) {
    // This notification follows an opening as well as a closing; only a closed item is cleared.
    if (item.tree.IsExpanded(item.handle)) return;
    if (ProjectFile* file = FindFileByItem(item.handle)) RemoveFileAnalysisItems(*file);
    if (IsDirectoryKind(item.Kind())) CloseDirectoryItem(item.handle);
}

// Called for each deleted item. A popup command or a posted label edit may still be on its way,
// and without this it would use the handle of an item that is gone.
void ForgetItem(HTREEITEM deleted) {
    for (TreeItem* kept : {&currentTreeItem, &editedItem}) {
        if (kept->handle == deleted) *kept = {};
    }
}

// The handlers set every accepted label themselves, and some replace the item.
void OnLabelEdited(ProjectTree tree, const TVITEMA& item) {
    editedItem = {tree, item.hItem};
    // The text is copied because the control's buffer need not outlast the notification. A null
    // pointer means that the edit was cancelled.
    editedText = item.pszText ? std::optional<std::string>{item.pszText} : std::nullopt;
    PostMessageA(tree.Handle(), kLabelEditedMessage, 0, 0);
}

void BeginGroupEdit(ProjectTree tree, HTREEITEM item) {
    // The group may have been removed between the posting and the arrival of the message.
    if (!FindGroupByItem(item)) return;
    tree.Expand(tree.Parent(item));
    // The control edits a label only while it has the focus, so this precedes TVM_EDITLABELA.
    SetFocus(tree.Handle());
    tree.Select(item);
    SendPointer(tree.Handle(), TVM_EDITLABELA, 0, item);
}

LRESULT OnTreeNotice(const NMHDR& notice) {
    const ProjectTree tree{notice.hwndFrom};
    // Two views of the same memory, each starting with the NMHDR. Only the one that belongs to the
    // notification's code may be read, so each case has to pick the right one.
    const auto& change = reinterpret_cast<const NMTREEVIEWA&>(notice);
    const auto& label = reinterpret_cast<const NMTVDISPINFOA&>(notice);
    switch (notice.code) {
        case NM_CLICK: TreeClick(ItemUnderMouse(tree)); break;
        // TRUE keeps the control from opening or closing the item on the double click.
        case NM_DBLCLK: PostMessageA(tree.Handle(), TreeDoubleClickMessage, 0, 0); return TRUE;
        case NM_RCLICK:
            // Kept for the WM_COMMAND of the popup, which carries a command number but no item.
            currentTreeItem = ItemUnderMouse(tree);
            TreeContextMenu(ItemUnderMouse(tree), treeMousePosition);
            return TRUE;
        case TVN_ITEMEXPANDINGA:
            TreeItemExpanding({tree, change.itemNew.hItem}, change.action & TVE_EXPAND);
            break;
        case TVN_ITEMEXPANDEDA: TreeItemExpanded({tree, change.itemNew.hItem}); break;
        case TVN_DELETEITEMA: ForgetItem(change.itemOld.hItem); break;
        case TVN_BEGINDRAGA:
            // Only the File View has files to drag; the same notification from another tree is
            // ignored.
            if (tree.Handle() == FileViewTree().Handle()) TreeBeginDrag(change.itemNew.hItem, change.ptDrag);
            break;
        // The control takes a nonzero answer as a refusal, hence the negation.
        case TVN_BEGINLABELEDITA: return !TreeBeginLabelEdit({tree, label.item.hItem});
        case TVN_ENDLABELEDITA: OnLabelEdited(tree, label.item); break;
        default: break;
    }
    return 0;
}

// False for a click that only ended a drag, which the control is not to see.
bool OnMouse(HWND tree, UINT message, WPARAM wParam, LPARAM lParam) {
    // Noted before the message goes on to the control, whose click notifications read it.
    treeMousePosition = MousePoint(lParam);
    if (!IsDragging()) {
        RelayProjectTips(tree, message, wParam, lParam);
    } else if (message == WM_MOUSEMOVE) {
        TreeDragMove(treeMousePosition);
    } else if (message == WM_LBUTTONUP) {
        TreeEndDrag(treeMousePosition);
    } else {
        // Another button drops nothing where the mouse happens to be.
        CancelTreeDrag();
        return false;
    }
    return true;
}

LRESULT ProjectTreeWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const ProjectTree tree{window};
    switch (message) {
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            if (!OnMouse(window, message, wParam, lParam)) return 0;
            break;
        // Covers a drag whose capture another window takes. Without a drag the call does nothing.
        case WM_CAPTURECHANGED:
        case WM_DESTROY: CancelTreeDrag(); break;
        case WM_KEYDOWN:
            // A key ends the drag and then still has its usual effect.
            CancelTreeDrag();
            if (wParam != VK_DELETE || !IsBuiltFileKind(tree.Kind(tree.Selection()))) break;
            // Unlike the popup's Remove, the key leaves the object list to the next link.
            if (ProjectFile* file = FindFileByItem(tree.Selection())) RemoveProjectFile(*file);
            return 0;
        case WM_CHAR:
            // The Return key on a debugger's item starts it; for other kinds StartDebuggerOf does
            // nothing.
            if (wParam == '\r') StartDebuggerOf({tree, tree.Selection()});
            break;
        case WM_DROPFILES: DropFilesOnProject(wParam); return 0;
        case TreeDoubleClickMessage: TreeDoubleClick(ItemUnderMouse(tree)); return 0;
        case kBeginGroupEditMessage: BeginGroupEdit(tree, reinterpret_cast<HTREEITEM>(lParam)); return 0;
        case kLabelEditedMessage:
            // Both are emptied before the handler runs, so that an item it deletes, or another
            // edit it starts, does not meet the old values.
            TreeEndLabelEdit(std::exchange(editedItem, {}), std::exchange(editedText, {}));
            return 0;
        default: break;
    }
    return CallWindowProcA(baseTreeProc, window, message, wParam, lParam);
}

}  // namespace

void SuperclassTreeView() {
    // Asked first to tell a missing system class from a refused registration; each has its own
    // message and exit code.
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
    // The result goes back to the control, which for some notifications acts on it.
    if (message == WM_NOTIFY && wParam == IDC_PROJECT_TREE)
        return OnTreeNotice(*reinterpret_cast<NMHDR*>(lParam));
    // A menu's command has a zero lParam, whereas a control's carries its window handle.
    if (message == WM_COMMAND && lParam == 0) {
        // A copy, since the command may delete the item.
        if (const TreeItem item = currentTreeItem; item.handle) onTreeCommand(LOWORD(wParam), item);
        return 0;
    }
    return DefWindowProcA(host, message, wParam, lParam);
}

void PostGroupLabelEdit(HTREEITEM item) {
    if (item)
        PostMessageA(FileViewTree().Handle(), kBeginGroupEditMessage, 0, reinterpret_cast<LPARAM>(item));
}

}  // namespace vurl
