// The editors of a list whose entries are separated by ';'. OK marks the project modified.
#pragma once

#include <string>

#include "build/tools/tool_definition.h"

namespace vurl {

// False when it was cancelled. After OK the caller shows the new list in the tree.
bool EditToolExtensions(ToolDefinition& tool);
bool EditFilters(std::string& filters);

}  // namespace vurl
