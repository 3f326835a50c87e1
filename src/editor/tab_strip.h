// The editors' tab control: it draws its tabs, and closes an editor by the glyph on its tab.
#pragma once

#include <windows.h>

namespace vurl {

[[nodiscard]] bool RegisterEditTabClass();
HWND CreateTabStrip(HWND host);

// Answers the host's WM_DRAWITEM.
void DrawEditTab(const DRAWITEMSTRUCT& item);
// For the host's NM_RCLICK: where that was, in the control's client area.
POINT LastRightClick();
// The tab at such a point, or -1.
int TabAt(POINT point);

}  // namespace vurl
