/*
 * Runs two number readers through one table and then checks the writer, above all at the edges of
 * int and where a prefix, suffix or radix changes the result.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <climits>

namespace vurl {
namespace {

TEST(Numbers, AreReadInEachRadix) {
    const struct {
        ParsedNumber (*parse)(std::string_view, int);
        const char* text;
        int radix;
        int value;
        // Counts the characters used up, with leading blanks, sign, prefix and suffix: "  -0x1Fl"
        // gives 2 + 1 + 2 + 2 + 1 = 8. ParseLong leaves the final l unread and knows no 0b, so it
        // stops after the 0.
        size_t length;
    } cases[] = {
        {TextToInt, "  -0x1Fl", kAutomaticRadix, -31, 8},
        {TextToInt, "0b101", kAutomaticRadix, 5, 5},
        {TextToInt, "017", kAutomaticRadix, 15, 3},
        {TextToInt, "017", 10, 17, 3},
        {TextToInt, "0x10", 10, 0, 1},
        {TextToInt, "4294967295,", 10, -1, 10},
        {TextToInt, "-2147483648", 10, INT_MIN, 11},
        {TextToInt, "", kAutomaticRadix, 0, 0},
        {ParseLong, "0b101", kAutomaticRadix, 0, 1},
        {ParseLong, "+0XfFl", 16, 255, 5},
        {ParseLong, "089", kAutomaticRadix, 0, 1},
    };
    for (const auto& c : cases) {
        const ParsedNumber number = c.parse(c.text, c.radix);
        EXPECT_EQ(number.value, c.value) << c.text;
        EXPECT_EQ(number.length, c.length) << c.text;
    }
}

TEST(Numbers, AreWrittenSignedOrUnsigned) {
    // A radix of 0 means decimal. A positive 16 shows the bits as unsigned, a negative one keeps
    // the sign.
    EXPECT_EQ(IntToText(-5, 0), "-5");
    EXPECT_EQ(IntToText(-1, 16), "ffffffff");
    EXPECT_EQ(IntToText(-255, -16), "-ff");
    // The magnitude, 2 to the power of 31, does not fit in an int, so plain negation would
    // overflow.
    EXPECT_EQ(IntToText(INT_MIN, -2), "-1" + std::string(31, '0'));
}

}  // namespace
}  // namespace vurl
