// The tabbed pane at the bottom of the frame. It is made when first needed, and its panes go with it.
#pragma once

#include <windows.h>

#include <functional>

#include "base/callback.h"

namespace vurl {

enum class OutputTab { Errors = 1, Analyzer, SearchInProject, FileGrep, FileFind, UserCommand, MisraCheck };

// A tab control that also serves the project pane.
constexpr char kTabbedClass[] = "VURLTABBED";

[[nodiscard]] bool RegisterTabbedClass();
[[nodiscard]] bool RegisterTabbedHostClass();

// Says how a tab's window is made. The Analyzer is made here; Misra Check has a tab only when it
// has a maker.
using PaneMaker = std::function<HWND(HWND parent, const RECT& rect)>;
void SetPaneMaker(OutputTab tab, PaneMaker maker);

// The User Command pane's notifications.
inline Callback<void(NMHDR&)> onUserPaneNotify;

// Makes the output pane if there is none, and shows the tab.
void CreateTabbedUser(OutputTab tab);
// Does nothing while there is no output pane.
void ShowOneTab(OutputTab tab);
void DestroyTabbedHost();

// Null while there is no output pane.
HWND OutputTabControl();
HWND OutputPaneWindow(OutputTab tab);

}  // namespace vurl
