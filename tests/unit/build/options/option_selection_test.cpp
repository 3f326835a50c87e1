/*
 * Selects tool options from a string and checks the command lines, the dropping of options that
 * exclude each other, and the refusal of directory flags typed by hand.
 */
#include "build/options/option_selection.h"

#include <gmock/gmock.h>

namespace vurl {
namespace {

ToolDefinition Tool(std::string_view selected) {
    ToolDefinition tool{.command = "cc",
                        .options = {{.page = 'g', .word = "+g"},
                                    {.page = 'o', .word = "+a", .incompatible = {"+b", "+a", " +c", "+g"}},
                                    {.page = 'o', .word = "+b"},
                                    {.page = 'o', .word = "+c"}}};
    SelectOptionsFromString(selected, tool);
    return tool;
}

TEST(OptionSelection, WordsComeInListOrder) {
    const ToolDefinition tool = Tool("+c other +g +a");
    EXPECT_EQ(OptionCommandLine(tool), "cc +g +a +c");
    EXPECT_EQ(SelectedWords(tool, 'o'), " +a +c");
    EXPECT_EQ(LinkerOptionString(tool), "+g +a +c ");
    EXPECT_EQ(LinkerOptionString(Tool("")), "");
}

TEST(OptionSelection, AnOptionDropsExactlyTheWordsItNamesButNeverItself) {
    ToolDefinition tool = Tool("+g +a +b +c");
    // The dropped options are returned in the order in which "+a" names them, not in that of the
    // option list.
    EXPECT_THAT(DropIncompatibleOptions(tool, tool.options[1]),
                testing::ElementsAre(&tool.options[2], &tool.options[0]));
    EXPECT_EQ(OptionCommandLine(tool), "cc +a +c");
    // Nothing is left to drop, so a second call returns an empty list.
    EXPECT_TRUE(DropIncompatibleOptions(tool, tool.options[1]).empty());
}

TEST(OptionSelection, RefusingADirectoryFlagLeavesTheOtherFlagsWhole) {
    // '^' is the caret.
    const std::pair<std::string, std::string> cases[] = {
        {"-co^", ""},           {"-x -co^", "-x"},          {"-x-cl^", "-x"},     {"-x -co^ -y", "-x -y"},
        {"-x -co^-y", "-x -y"}, {"-x -coobj -y^", "-x -y"}, {"^-x -cllst", "-x"}, {"-c o -CO^", "-c o -CO"},
    };
    for (auto [flags, left] : cases) {
        SCOPED_TRACE(flags);
        const size_t caret = flags.find('^');
        flags.erase(caret, 1);
        // The range to erase takes in a blank, so no double one remains. A flag is refused
        // wherever the caret stands, as in "-x -coobj -y^", but "-CO" is a different flag and is
        // kept.
        if (const auto refused = FindRefusedFlag(flags, caret)) {
            EXPECT_TRUE(Contains(refused->complaint, Contains(flags, "-co") ? "Object" : "Listings"));
            flags.erase(refused->start, refused->end - refused->start);
        }
        EXPECT_EQ(flags, left);
    }
}

}  // namespace
}  // namespace vurl
