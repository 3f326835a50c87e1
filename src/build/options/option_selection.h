// From the selected options of a tool to its command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "build/tools/tool_definition.h"

namespace vurl {

// The selected options of a page in list order, each word after a blank.
std::string SelectedWords(const ToolDefinition& tool, char page = kAllPages);
// The program, followed by the selected words of all pages.
std::string OptionCommandLine(const ToolDefinition& tool);
// The linker's form: no program, and each word followed by a blank.
std::string LinkerOptionString(const ToolDefinition& linker);

// Deselects the options that a newly selected one excludes, and returns them.
std::vector<const ToolOption*> DropIncompatibleOptions(ToolDefinition& tool, const ToolOption& selected);

// A part of a compiler's user flags that names a directory which the build already passes.
struct RefusedFlag {
    size_t start;
    size_t end;
    std::string_view complaint;
};

// A flag that ends at the caret is being typed, and is refused alone; any other with the rest of its word.
std::optional<RefusedFlag> FindRefusedFlag(std::string_view userFlags, size_t caret);

}  // namespace vurl
