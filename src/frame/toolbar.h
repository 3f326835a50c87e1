#pragma once

#include <windows.h>

namespace vurl {

void CreateToolbar();
// Answers a tooltip's request for a button's text; other notifications are ignored.
void ToolbarTipText(NMHDR& notification);

void EnableButton(int id, bool enabled);
// The buttons that step through the errors and the warnings, and through the checker's findings.
void ErrorsInBar(bool errors, bool warnings);
void MisraErrorsInBar(bool findings);
// The two debuggers and the external command can run when the current project names them.
void EnableRunToolButtons();

}  // namespace vurl
