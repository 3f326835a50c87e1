#pragma once

#include "build/tools/tool_definition.h"

namespace vurl {

// The only tool of a list, or the one that the user chooses; null for none.
ToolDefinition* SelectTool(ToolList& tools, const ToolDefinition* current = nullptr);

}  // namespace vurl
