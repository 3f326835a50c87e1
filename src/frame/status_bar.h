// The status bar and the wait cursor.
#pragma once

#include <windows.h>

#include <string_view>

namespace vurl {

void CreateStatusBar();
// Follows the frame's width.
void SetStatusParts();
HFONT StatusBarFont();

void LeftStatus(std::string_view text);
void MiddleStatus(std::string_view text);
void RightStatus(std::string_view text);
void ErrorStatus(std::string_view text);
// Both from 1; -1 empties the part.
void ShowLineCol(int line, int column);

// Answers the frame's WM_MENUSELECT with the highlighted item's help line.
void MenuSelectHelp(WPARAM item, HMENU menu);

// Shows a text in a part of the status bar, and empties the part at the end of the scope.
class ScopedStatus {
public:
    using Part = void (*)(std::string_view);

    ScopedStatus(Part part, std::string_view text) : part_(part) { part(text); }
    ScopedStatus(const ScopedStatus&) = delete;
    ScopedStatus& operator=(const ScopedStatus&) = delete;
    ~ScopedStatus() { part_(""); }

private:
    Part part_;
};

// For plug-ins; these two do not nest.
void CursorWait();
void CursorStd();

// The hourglass while it lives. It nests.
class WaitCursor {
public:
    WaitCursor() : previous_(SetCursor(LoadCursor(nullptr, IDC_WAIT))) {}
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { SetCursor(previous_); }

private:
    HCURSOR previous_;
};

}  // namespace vurl
