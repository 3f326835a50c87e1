// The options that a file or a group has in place of its tool's.
#pragma once

#include <string>

#include "project/model/project.h"

namespace vurl {

// What an option sheet starts from and ends with. Both texts are empty for "use the defaults".
struct OptionSheetResult {
    std::string commandLine;
    std::string userFlags;

    bool IsEmpty() const { return commandLine.empty() && userFlags.empty(); }
    bool operator==(const OptionSheetResult&) const = default;
};

// The tool whose sheet a file gets; null for a file that is neither C nor assembler.
ToolDefinition* SheetToolOf(const ProjectFile& file);

// What a file keeps of its sheet's result. A C file keeps nothing when it would be built that way
// anyhow, and so goes on following the project's options.
OptionSheetResult OptionsToKeep(const ProjectFile& file, const ToolDefinition& tool,
                                const OptionSheetResult& result);

}  // namespace vurl
