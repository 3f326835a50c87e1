// How a target and the compiler's options bear on each other.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "build/tools/tool_definition.h"

namespace vurl {

// Appends each word that the compiler's command line lacks, after cutting out the words that it
// excludes. Returns the words that the compiler does not define; they are appended all the same.
StringList AddCompilerOptions(ToolDefinition& compiler, const StringList& words);

// Marks the options whose macros the conditionals of a link template test.
void MarkLinkOptions(std::string_view linkTemplate, ToolDefinition& compiler);

// The marked options whose selection the last sheet changed, separated by blanks.
std::string ChangedLinkOptions(const ToolDefinition& compiler);

}  // namespace vurl
