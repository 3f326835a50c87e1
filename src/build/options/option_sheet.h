// The five-page sheet of a compiler's or an assembler's options. It works on a copy of the tool.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "build/options/own_options.h"
#include "build/tools/tool_definition.h"

namespace vurl {

// Both give nothing when the sheet is cancelled.
std::optional<OptionSheetResult> RunToolOptionSheet(const ToolDefinition& tool);

// For the file or the group of that name. The defaults stand in for what it does not have of its own.
std::optional<OptionSheetResult> RunOwnOptionSheet(HWND owner, const ToolDefinition& tool,
                                                   std::string_view name, const OptionSheetResult& own,
                                                   const OptionSheetResult& defaults);

}  // namespace vurl
