// The Tools tree. Everything here does nothing while there is no pane.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "base/callback.h"
#include "build/tools/tool_definition.h"

namespace vurl {

// Whether the MISRA checker is loaded, and so has an item.
inline Callback<bool()> isMisraAvailable;

void FillToolTree();

// After a change of a debugger's command.
void RefreshToolLabels();
// After a change of the project's target: only a project without one makes its command file from a chip.
void RefreshCommandFileItem();
// After a change of a compiler's or assembler's extensions.
void RefreshToolExtensions(const ToolDefinition& tool);

// The compiler or assembler at or above a Tools item, or null.
ToolDefinition* ToolOfItem(HTREEITEM item);

}  // namespace vurl
