/*
 * Checks the editing of INI text in memory: changes must leave foreign lines alone, and whatever
 * is written must read back the same from the resulting text. Several tests therefore parse Text()
 * into a second Profile instead of asking the first, which could hide a fault in the written form.
 */
#include "base/profile.h"

#include <gmock/gmock.h>

namespace vurl {
namespace {

TEST(Profile, WritesInPlaceAndKeepsTheRest) {
    // Names match without regard to case, and the first of two equal sections counts, so the later
    // [one] stays untouched. The commented B is no key, so a new one is added after the section's
    // last line that is not blank.
    Profile profile{"; mine\n[One]\nA = 1\n;B=old\nforeign\n\n[Two]\nA=2\n[one]\nZ=hidden"};
    profile.Write("one", "a", "new");
    profile.Write("ONE", "B", "added");
    profile.WriteFlag("Three", "C", true);
    profile.Erase("Two", "a");

    EXPECT_EQ(WithLf(profile.Text()),
              "; mine\n[One]\nA =new\n;B=old\nforeign\nB=added\n\n[Two]\n[one]\nZ=hidden\n[Three]\nC=YES\n");
    EXPECT_EQ(profile.Read("One", "b"), "added");
    EXPECT_THAT(profile.ReadSection("One"), testing::ElementsAre("A =new", "foreign", "B=added"));
}

TEST(Profile, GivesBackWhatWasWritten) {
    // Values with quotes around them are the hard ones, since a reader that strips one outer pair
    // would change 'x' into x.
    for (const std::string& value :
         StringList{"", "a=b", "\"a b\" \"c\"", "'x'", "\"", std::string(100'000, 'v')}) {
        Profile profile;
        profile.Write("S]", "K", value);
        EXPECT_EQ(Profile{profile.Text()}.Read("S]", "K", "missing"), value);
    }
    // As with Windows, the blanks and DOS end-of-file marks around a value go; quotes then stay.
    for (const auto& [written, read] :
         {std::pair{" \x1a x \x1a", "x"}, {"\x1a", ""}, {"\x1a\"a\" \"b\"\n", "\"a\" \"b\""}}) {
        Profile profile;
        profile.Write("S", "K", written);
        EXPECT_EQ(Profile{profile.Text()}.Read("S", "K", "missing"), read);
    }
}

TEST(Profile, ByteOrderMarksAreNoPartOfTheFirstLine) {
    for (const char* text : {"\xEF\xBB\xBF[S]\nK=1\n", "\xEF\xBB\xBF\xEF\xBB\xBF[S]\nK=1\n"}) {
        Profile profile{text};
        EXPECT_EQ(profile.Read("S", "K"), "1");
        profile.Erase("S", "K");
        EXPECT_FALSE(Profile{profile.Text()}.Find("S", "K"));
    }
}

TEST(Profile, AValueCannotSmuggleInAKey) {
    Profile profile;
    // Written as it stands, the value would end its line, and the rest would read back as a key of
    // its own.
    profile.Write("S", "K", "x\r\nCmd=evil");
    EXPECT_FALSE(Profile{profile.Text()}.Find("S", "Cmd"));
}

TEST(Profile, FallsBackOnlyForWhatIsMissing) {
    // An empty flag counts as present and false, but an empty number gives the default. Digits are
    // read as decimal up to the first other character, so -010px is -10, and a word gives 0.
    const Profile profile{"[S]\nEmpty=\nWord=yes\nNumber=-010px\n"};
    EXPECT_TRUE(profile.ReadFlag("S", "Missing", true));
    EXPECT_FALSE(profile.ReadFlag("S", "Empty", true));
    EXPECT_TRUE(profile.ReadFlag("S", "Word"));
    EXPECT_EQ(profile.ReadInt("S", "Number", 7), -10);
    EXPECT_EQ(profile.ReadInt("S", "Word", 7), 0);
    EXPECT_EQ(profile.ReadInt("S", "Empty", 7), 7);
}

}  // namespace
}  // namespace vurl
