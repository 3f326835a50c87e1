// Dragging a source file from one group of the File View to another.
#pragma once

#include "project/browser/project_tree.h"

namespace vurl {

// Does nothing for an item that cannot be dragged.
void TreeBeginDrag(HTREEITEM item, POINT point);
bool IsDragging();
void TreeDragMove(POINT point);
// A drag that cannot be done changes nothing.
void TreeEndDrag(POINT point);
void CancelTreeDrag();

}  // namespace vurl
