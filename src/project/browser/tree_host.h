// The three trees' window class, and their parent, which gets their notifications and popup commands.
#pragma once

#include "base/callback.h"
#include "project/browser/project_tree.h"

namespace vurl {

constexpr char kTreeClass[] = "VURLTREE";

// A command of resources/browser.h, from a popup menu or from the key or click that stands for it.
inline Callback<void(int id, const TreeItem& item)> onTreeCommand;
// A right click on an item without a popup menu. Most such items stand for a dialog.
inline Callback<void(const TreeItem& item)> onEditTreeItem;
inline Callback<void(size_t slot)> onStartDebugger;

// Ends the process when it fails.
void SuperclassTreeView();

LRESULT TreeHostWndProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);

// Starts the editing of a group's label once the running command has ended.
void PostGroupLabelEdit(HTREEITEM item);

}  // namespace vurl
