// The installed toolchain. Start-up fills it once; then it has at least one tool of each kind.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "build/tools/library_definitions.h"
#include "build/tools/tool_definition.h"

namespace vurl {

struct InstalledTools {
    ToolList compilers;
    ToolList assemblers;
    ToolDefinition linker;
    ToolDefinition objInspector;
    ToolDefinition debugInfo;
    LibraryDefinitions libraries;

    StringList targetSuffixes;  // each a point and three characters
    std::string includeDir;     // empty when the compiler did not tell
    std::string libDir;
};

InstalledTools& Installed();

ToolList& CompilerList();
ToolList& AssemblerList();
ToolDefinition& LinkerDefinition();
ToolDefinition& ObjInspectorDefinition();
ToolDefinition& DebugInfoDefinition();
const StringList& TargetSuffixes();
const std::string& CompilerIncludeDir();
const std::string& CompilerLibDir();

// The first target suffix without its point.
std::string TargetFamily();

// The first compiler, else assembler, with that display name or command.
ToolDefinition* FindToolByName(std::string_view name);

}  // namespace vurl
