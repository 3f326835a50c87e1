/*
 * Parses tool and utility option files from text and checks which options a command string ticks.
 * The parsers return the tools together with the first malformed line, and SelectOptionsFromString
 * then sets the selected flags in a parsed tool. Options are stored in the reverse of their file
 * order, which the expected indexes and word lists below depend on.
 */
#include "build/tools/option_file.h"

#include <gmock/gmock.h>

namespace vurl {
namespace {

using testing::ElementsAre;

// The words come out in stored order, not in the order of the command string that selected them.
StringList SelectedWords(const ToolDefinition& tool) {
    StringList words;
    for (const ToolOption& option : tool.options) {
        if (option.selected) words.push_back(option.word);
    }
    return words;
}

TEST(OptionFile, GivesToolsInFileOrderAndOptionsInReverse) {
    const std::string longLabel(3000, 'x');
    const auto [tools, malformed] =
        ParseToolOptionFile("cc|C Compiler|.c;.cx\r\nG,+debug, Debug information, 1\r\no,+fast," + longLabel +
                                ",2,+small, +tiny,,+unread\r\n// next\r\nold||.k\r\n//\r\nbare",
                            ToolKind::Compiler);

    ASSERT_EQ(tools.size(), 3u);
    EXPECT_EQ(tools[0].Name(), "C Compiler");
    EXPECT_EQ(tools[0].extensions, ".c;.cx");
    ASSERT_EQ(tools[0].options.size(), 2u);
    EXPECT_EQ(tools[0].options[0].label, longLabel);
    // The empty field after +tiny ends the list, so +unread is dropped. The rest is reversed like
    // the options, and a word keeps its leading blank although a label loses it.
    EXPECT_THAT(tools[0].options[0].incompatible, ElementsAre(" +tiny", "+small"));
    EXPECT_EQ(tools[0].options[1].page, kGeneralPage);
    EXPECT_EQ(tools[0].options[1].label, "Debug information");
    // An empty second field lets the command serve as the name, and the last tool, which gives no
    // extensions at all, gets .c.
    EXPECT_EQ(tools[1].Name(), "old");
    EXPECT_EQ(tools[1].extensions, ".k");
    EXPECT_EQ(tools[2].extensions, ".c");
}

TEST(OptionFile, NamesTheMalformedLine) {
    for (const std::string line : {"", "g +debug,Debug,1", "g,", "g,+debug", "g,+debug,Debug"}) {
        EXPECT_EQ(ParseToolOptionFile("cc\n" + line + "\n", ToolKind::Compiler).malformedLine, line);
    }
    // A blank line in a utility file is passed over, so the complaint is about the line after it.
    EXPECT_EQ(ParseUtilityOptionFile("qobj\n-h,Header,1\n\n-x\n").malformedLine, "-x");
}

// Their fourth field is only the number: no word after it may untick another option.
TEST(OptionFile, ReadsNoIncompatibleWordsOnAUtilityLine) {
    const auto [tools, malformed] = ParseUtilityOptionFile("qobj\n-h, Header, 1,-x\n-x,Hex,2,-h,-a\n");
    ASSERT_EQ(tools.size(), 1u);
    ASSERT_EQ(tools[0].options.size(), 2u);
    EXPECT_EQ(tools[0].options[1].label, "Header");
    for (const ToolOption& option : tools[0].options) EXPECT_THAT(option.incompatible, testing::IsEmpty());
}

TEST(OptionSelection, FollowsTheWordsOfOnePageOrOfAll) {
    ToolDefinition tool =
        ParseToolOptionFile("cc\ng,+a,A,1\ng,+ab,B,2\no,+c,C,3\n", ToolKind::Compiler).tools.at(0);

    // Words are compared whole and in their case: +ab does not tick +a, and neither does +A. The
    // byte 0xE9 after +c does not keep it from matching.
    SelectOptionsFromString("cc  +ab\t+c\xe9+A", tool);
    EXPECT_THAT(SelectedWords(tool), ElementsAre("+c", "+ab"));
    // With a page given, only that page's options change: +ab is unticked and +a ticked, while +c
    // on the optimizer page stays.
    SelectOptionsFromString("+a", tool, kGeneralPage);
    EXPECT_THAT(SelectedWords(tool), ElementsAre("+c", "+a"));
    // The word +ab belongs to the other page, so it ticks nothing here, but +c is still cleared
    // because the string lacks it.
    SelectOptionsFromString("+ab", tool, kOptimizerPage);
    EXPECT_THAT(SelectedWords(tool), ElementsAre("+a"));
}

}  // namespace
}  // namespace vurl
