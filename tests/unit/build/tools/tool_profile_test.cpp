/*
 * Reads the default tool commands from profile text and checks the values and the single complaint
 * that comes with them. A missing debugger command is simply empty and causes no complaint.
 */
#include "build/tools/tool_profile.h"

#include <gtest/gtest.h>

namespace vurl {
namespace {

TEST(ToolProfile, CutsLongCommandsAndNamesTheFirstThatIsMissing) {
    const std::string longCommand = "qcn16 " + std::string(200, '+');
    const DefaultCommands all =
        ReadDefaultCommands(Profile{"[Compiler]\nCmd=" + longCommand +
                                    "\n[Assembler]\nCmd=qan16\n[Qobj]\nCmd=qobj\n[QPRD]\ncmd=qprd "
                                    "-s\n[Qlabs]\nCmd=qlabs\n[Qhex]\nCmd=qhex\n"});
    // The limit is 125 characters: the six of "qcn16 " and the first 119 plus signs.
    EXPECT_EQ(all.compiler, longCommand.substr(0, 125));
    EXPECT_EQ(all.qprd, "qprd -s");
    EXPECT_EQ(all.debugger, "");
    EXPECT_EQ(all.complaint, "");

    // An empty Cmd counts as missing. The last text lacks both Qhex and QPRD, and only QPRD is
    // named, so the order of the checks shows.
    const std::pair<const char*, const char*> cases[] = {
        {"", " Missing Compiler Definition "},
        {"[Compiler]\nCmd=cc\n[Assembler]\nCmd=\n[Qhex]\nCmd=qhex\n", " Missing Assembler Definition "},
        {"[Compiler]\nCmd=cc\n[Assembler]\nCmd=as\n[Qobj]\nCmd=qobj\n[Qlabs]\nCmd=qlabs\n",
         " Missing QPRD Definition "},
    };
    for (const auto& [text, complaint] : cases)
        EXPECT_EQ(ReadDefaultCommands(Profile{text}).complaint, complaint);
}

}  // namespace
}  // namespace vurl
