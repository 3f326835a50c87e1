#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "build/tools/tool_definition.h"

namespace vurl {

struct OptionFile {
    ToolList tools;  // none when the file is empty, ends right after a "//" line, or is malformed
    std::optional<std::string> malformedLine;
};

// Blocks set off by "//" lines, each a header `command|name|extensions` and then option lines
// `page,word,label,number[,incompatible word...]`.
OptionFile ParseToolOptionFile(std::string_view text, ToolKind kind);

// One tool: its command, then option lines `word,label,number`.
OptionFile ParseUtilityOptionFile(std::string_view text);

}  // namespace vurl
