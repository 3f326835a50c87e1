// The open editors: one tab for each, of which the current one's editor is shown.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "editor/edit_record.h"

namespace vurl {

// Null until the editor host is made.
HWND EditTabControl();
void SetEditTabControl(HWND tabs);

// In tab order.
std::vector<EditRecord*> AllEdits();
// These give null when there is no such editor.
EditRecord* GetActiveEdit();
EditRecord* EditOfTab(int tab);
EditRecord* EditOfWindow(HWND window);
// The editor of a file, however its path is spelled. A relative one starts at the current directory.
EditRecord* FindEditWindow(std::string_view path);

// What an editor of that file has as its full path.
std::string EditorFullPath(std::string_view path);

int GetEditTabIndex(const EditRecord& edit);
// Up to the modified mark, so that a modified one keeps the blank before it, and with the mark.
std::string GetEditTabText(const EditRecord& edit);
std::string MarkedTabText(const EditRecord& edit);

// Brings the editor to the front and gives it the focus.
void SetActiveEdit(const EditRecord& edit);
// Fits the current editor to the tab control.
void PlaceActiveEdit();
// The line and the column in the status bar.
void ShowCaretPosition(const EditRecord& edit);
// A line, counted from 1, that is out of view becomes the top one.
void ScrollEditToLine(const EditRecord& edit, int line);

// The new tab is the first one.
void AddEditTab(EditRecord& edit, int image);
// When it was the current one, the caller chooses the next.
void RemoveEditTab(const EditRecord& edit);
// Also brings the tab up to date with the title.
void MarkTabModified(EditRecord& edit, bool modified);

}  // namespace vurl
