/*
 * Moves a file of the File View to another group by mouse. One optional holds the running drag:
 * TreeBeginDrag fills it, the moves read it and CancelTreeDrag empties it. A move only shows
 * whether the item under the mouse would take the file, and the project changes in TreeEndDrag
 * alone. TreeDragMove and TreeEndDrag need a running drag, so callers ask IsDragging first.
 */
#include "project/browser/tree_drag.h"

#include <algorithm>
#include <optional>

#include "base/win/handles.h"
#include "base/win/window.h"
#include "frame/message_boxes.h"
#include "project/browser/file_view.h"
#include "project/browser/project_pane.h"
#include "project/file_status.h"
#include "project/groups.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;

struct Drag {
    HTREEITEM item;
    // Null for a file directly under Source Files.
    const ProjectGroup* sourceGroup;
    // The cursor from before the drag: shown over a valid target, and put back at the end.
    HCURSOR cursor;
    UniqueImageList image;
};

std::optional<Drag> drag;

bool IsDraggable(Kind kind) {
    return IsBuiltFileKind(kind) || IsGroupKind(kind) || kind == Kind::ExcludedFile ||
           kind == Kind::ListedFile;
}

// The group or the Source Files item at the point, unless the dragged item is there already. The
// implicit group takes nothing: a change of target removes it with whatever it holds.
HTREEITEM TargetAt(POINT point) {
    const HTREEITEM item = FileViewTree().ItemAt(point);
    const Kind kind = FileViewTree().Kind(item);
    const bool isFolder = IsGroupKind(kind) || IsSourceFilesKind(kind);
    const ProjectGroup* group = FindGroupByItem(item);
    const bool takesFiles = isFolder && !(group && IsImplicitGroup(*group));
    // Over Source Files the group is null, which equals the source group of a file that is already
    // directly there, so that drop is refused too.
    return takesFiles && item != drag->item && group != drag->sourceGroup ? item : nullptr;
}

// A null item takes the highlight away.
void Highlight(HTREEITEM item) {
    SendPointer(FileViewTree().Handle(), TVM_SELECTITEM, TVGN_DROPHILITE, item);
}

void MoveFileToGroup(ProjectFile& file, ProjectGroup* group) {
    std::list<ProjectFile>& from = FilesUnder(CurrentProject(), file.group);
    std::list<ProjectFile>& to = FilesUnder(CurrentProject(), group);
    RemoveFileTreeItem(file);
    // Splicing relinks the list node without copying the file, so the reference and other pointers
    // to it stay valid. The search compares addresses to find that very node.
    to.splice(to.begin(), from,
              std::ranges::find_if(from, [&](const ProjectFile& other) { return &other == &file; }));
    file.group = group;
    file.marked = true;  // its options are now those of the new group
    AddFileToTree(file);
    SetProjectModified();
}

}  // namespace

void TreeBeginDrag(HTREEITEM item, POINT point) {
    const ProjectTree tree = FileViewTree();
    if (!IsDraggable(tree.Kind(item))) return;
    // Out of its group, its object would reach the linker twice: the link template names it too.
    if (const ProjectFile* file = FindFileByItem(item); file && IsImplicitFile(*file)) return;
    UniqueImageList image{
        reinterpret_cast<HIMAGELIST>(SendPointer(tree.Handle(), TVM_CREATEDRAGIMAGE, 0, item))};
    if (image) {
        ImageList_BeginDrag(image.get(), 0, 0, 0);
    } else {
        VurlError("CAN'T CREATE DRAG IMAGE ");
    }
    Highlight(nullptr);
    ImageList_DragEnter(tree.Handle(), point.x, point.y);
    // With the capture, moves and the button's release still reach the tree when the mouse is
    // outside it.
    SetCapture(tree.Handle());
    // Filled after SetCapture, so that a WM_CAPTURECHANGED it causes finds no drag to cancel.
    drag.emplace(item, FindGroupByItem(tree.Parent(item)), GetCursor(), std::move(image));
}

bool IsDragging() {
    return drag.has_value();
}

void TreeDragMove(POINT point) {
    ImageList_DragMove(point.x, point.y);
    // The image is hidden while the highlight changes and UpdateWindow repaints the tree, or it
    // would leave traces on the screen.
    ImageList_DragShowNolock(FALSE);
    const HTREEITEM target = TargetAt(point);
    Highlight(target);
    SetCursor(target ? drag->cursor : LoadCursor(nullptr, IDC_NO));
    UpdateWindow(FileViewTree().Handle());
    ImageList_DragShowNolock(TRUE);
}

void TreeEndDrag(POINT point) {
    // Target and file are both found through the drag, so they are looked up before CancelTreeDrag
    // empties it.
    const HTREEITEM target = TargetAt(point);
    ProjectFile* file = FindFileByItem(drag->item);
    CancelTreeDrag();
    if (!target) return;
    if (file) {
        MoveFileToGroup(*file, FindGroupByItem(target));
    } else {
        VurlError("!PANIC DRAG SOURCE");
    }
}

void CancelTreeDrag() {
    if (!drag) return;
    ImageList_DragLeave(FileViewTree().Handle());
    ImageList_EndDrag();
    SetCursor(drag->cursor);
    // Emptied before ReleaseCapture, which sends WM_CAPTURECHANGED: the tree answers that by
    // calling this function again, and the second call then returns at once.
    drag.reset();
    ReleaseCapture();
    Highlight(nullptr);
}

}  // namespace vurl
