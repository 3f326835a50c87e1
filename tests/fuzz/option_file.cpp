/*
 * Reads one input as each kind of option file and as a profile.
 */
#include "build/tools/option_file.h"

#include "build/tools/library_definitions.h"
#include "build/tools/tool_profile.h"
#include "tests/fuzz/fuzz.h"

namespace vurl {

void Fuzz(std::string_view input) {
    for (ToolDefinition& tool : ParseToolOptionFile(input, ToolKind::Compiler).tools) {
        // The start of the input doubles as the option string, cut to 200 bytes.
        SelectOptionsFromString(input.substr(0, 200), tool);
    }
    ParseUtilityOptionFile(input);

    const Profile profile{input};
    ReadDefaultCommands(profile);
    for (const std::string& line : ReadLibDefinitions(profile).defaults) LibraryFileName(line);
}

}  // namespace vurl
