// The editors of a list whose entries are separated by ';'. OK marks the project modified.
#pragma once

#include <string>

#include "build/tools/tool_definition.h"

namespace vurl {

// Also shows the new list in the Tools tree.
void EditToolExtensions(ToolDefinition& tool);
// False when it was cancelled.
bool EditFilters(std::string& filters);

}  // namespace vurl
