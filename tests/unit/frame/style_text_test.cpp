/*
 * Checks the text forms in which fonts and colors are stored: a font is thirteen numbers and a
 * face name, a color is a hexadecimal number.
 */
#include "frame/style_text.h"

#include <gtest/gtest.h>

namespace vurl {
namespace {

TEST(FontText, IsReadAndWrittenAlike) {
    const std::string numbers = "-13,0,0,0,400,255,0,0,0,3,2,1,49,";
    const auto font = ParseFontText(numbers + "Courier New");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->measures[0], -13);
    EXPECT_EQ(font->marks[7], 49);
    EXPECT_EQ(FontText(*font), numbers + "Courier New");

    // The face is cut to 31 characters, which leaves room for the null in a Windows font name of
    // 32.
    EXPECT_EQ(ParseFontText(numbers + std::string(40, 'f'))->face, std::string(31, 'f'));
    for (const char* damaged : {"", "Courier", "-13,0,0,0,400,0,0,0,0,3,2,1,49"})
        EXPECT_FALSE(ParseFontText(damaged));
}

TEST(ColorText, NeedsItsPrefixAndADigit) {
    // Whatever follows the digits, here a tab and a comment, is ignored.
    EXPECT_EQ(ParseColorText("0x8000\t/* Color for Comments */"), 0x8000u);
    for (const char* damaged : {"", "8000", "0x", "0xred"}) EXPECT_FALSE(ParseColorText(damaged)) << damaged;
}

}  // namespace
}  // namespace vurl
