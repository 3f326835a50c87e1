// The tooltips of the project's main items.
#pragma once

#include <windows.h>

namespace vurl {

// Once the trees are there.
void CreateProjectTips();
void DestroyProjectTips();

// For every mouse message of a tree.
void RelayProjectTips(HWND tree, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace vurl
