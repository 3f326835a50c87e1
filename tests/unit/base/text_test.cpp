/*
 * Checks the splitting, line ends, character handling and tab widths of the text helpers at their
 * edges.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include <climits>

namespace vurl {
namespace {

using testing::ElementsAre;

TEST(Text, SplitsListsAndLines) {
    // A separator at the very end adds no empty item, though one in the middle does.
    EXPECT_THAT(Split("a;;b|", ";|"), ElementsAre("a", "", "b"));
    EXPECT_THAT(SplitLines("a\r\n\nb\rc"), ElementsAre("a", "", "b\rc"));
    EXPECT_EQ(Join({"", "a", ""}, ";"), ";a;");
}

TEST(Text, ConvertsOnlyLineEnds) {
    EXPECT_EQ(WithCrLf("a\nb\r\nc\rd\r\r\n\r"), "a\r\nb\r\nc\rd\r\r\n\r");
    EXPECT_EQ(WithLf("a\nb\r\nc\rd\r"), "a\nb\nc\rd\r");
}

TEST(Text, KeepsBytesAbove127) {
    EXPECT_EQ(NonBlank(" \t\x7f\xe9x"), "\xe9x");
    EXPECT_EQ(LowerCase("A\xc9"), "a\xc9");
}

TEST(Text, HasAWidthForEveryTabSetting) {
    // A setting of 0 counts as 8, and a negative one by its size: -4 gives 4 + 2 = 6.
    for (const auto& [setting, width] : {std::pair{8, 10}, {0, 10}, {-4, 6}, {1, 3}}) {
        EXPECT_EQ(DisplayWidth("\tab", setting), width) << setting;
    }
    // INT_MIN has no positive counterpart in an int, so only a positive width is asked for.
    EXPECT_GT(DisplayWidth("\t", INT_MIN), 0);
}

}  // namespace
}  // namespace vurl
