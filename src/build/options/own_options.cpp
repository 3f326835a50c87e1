#include "build/options/own_options.h"

#include <algorithm>

#include "build/tools/installed_tools.h"

namespace vurl {
namespace {

bool GroupOverrides(const ProjectFile& file, const ToolDefinition& tool) {
    return file.group && std::ranges::any_of(file.group->overrides, [&](const ToolOverride& entry) {
               return entry.tool == &tool && !entry.optionString.empty();
           });
}

}  // namespace

ToolDefinition* SheetToolOf(const ProjectFile& file) {
    switch (file.kind) {
        case BuildFileKind::C: return file.tool ? file.tool : &CompilerList().front();
        case BuildFileKind::Assembler: return file.tool ? file.tool : &AssemblerList().front();
        default: return nullptr;
    }
}

OptionSheetResult OptionsToKeep(const ProjectFile& file, const ToolDefinition& tool,
                                const OptionSheetResult& result) {
    // Otherwise it keeps both texts: a file's own command line is never run with its tool's flags.
    const bool inherited =
        result == OptionSheetResult{tool.optionString, tool.userFlags} && !GroupOverrides(file, tool);
    return file.kind == BuildFileKind::C && inherited ? OptionSheetResult{} : result;
}

}  // namespace vurl
