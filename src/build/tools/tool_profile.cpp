#include "build/tools/tool_profile.h"

namespace vurl {
namespace {

constexpr size_t kLongestCommand = 125;

struct CommandKey {
    std::string_view section;
    std::string DefaultCommands::*command;
    std::string_view complaint;
};

constexpr CommandKey kCommandKeys[] = {
    {"Compiler", &DefaultCommands::compiler, " Missing Compiler Definition "},
    {"Assembler", &DefaultCommands::assembler, " Missing Assembler Definition "},
    {"Qobj", &DefaultCommands::qobj, " Missing QOBJ Definition "},
    {"Qprd", &DefaultCommands::qprd, " Missing QPRD Definition "},
    {"Qlabs", &DefaultCommands::qlabs, " Missing QLABS Definition "},
    {"Qhex", &DefaultCommands::qhex, " Missing QHEX Definition "},
    {"Debug", &DefaultCommands::debugger, ""},
};

}  // namespace

DefaultCommands ReadDefaultCommands(const Profile& profile) {
    DefaultCommands commands;
    for (const CommandKey& key : kCommandKeys) {
        commands.*key.command = profile.Read(key.section, "Cmd").substr(0, kLongestCommand);
        if ((commands.*key.command).empty()) {
            commands.complaint = key.complaint;
            break;
        }
    }
    return commands;
}

}  // namespace vurl
