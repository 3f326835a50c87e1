#include "build/tools/installed_tools.h"

namespace vurl {
namespace {

InstalledTools installed;

}  // namespace

InstalledTools& Installed() {
    return installed;
}

ToolList& CompilerList() {
    return installed.compilers;
}

ToolList& AssemblerList() {
    return installed.assemblers;
}

ToolDefinition& LinkerDefinition() {
    return installed.linker;
}

ToolDefinition& ObjInspectorDefinition() {
    return installed.objInspector;
}

ToolDefinition& DebugInfoDefinition() {
    return installed.debugInfo;
}

const StringList& TargetSuffixes() {
    return installed.targetSuffixes;
}

const std::string& CompilerIncludeDir() {
    return installed.includeDir;
}

const std::string& CompilerLibDir() {
    return installed.libDir;
}

std::string TargetFamily() {
    const StringList& suffixes = installed.targetSuffixes;
    return suffixes.empty() || suffixes.front().empty() ? "" : suffixes.front().substr(1);
}

ToolDefinition* FindToolByName(std::string_view name) {
    if (name.empty()) return nullptr;
    for (ToolList* list : {&installed.compilers, &installed.assemblers}) {
        for (ToolDefinition& tool : *list) {
            if (tool.displayName == name || tool.command == name) return &tool;
        }
    }
    return nullptr;
}

}  // namespace vurl
