// The three trees' window class, and their parent, which gets their notifications and popup commands.
#pragma once

#include "project/browser/project_tree.h"

namespace vurl {

constexpr char kTreeClass[] = "VURLTREE";

// Ends the process when it fails.
void SuperclassTreeView();

LRESULT TreeHostWndProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

// Starts the editing of a File View item's label once the running command has ended.
void PostLabelEdit(HTREEITEM item);

}  // namespace vurl
