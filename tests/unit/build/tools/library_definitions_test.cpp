/*
 * Feeds small profiles to ReadLibDefinitions and checks the library models, the default libraries
 * and the complaints it returns. Models are numbered keys under [Libs], each naming a section that
 * lists its files; the defaults have a section of their own. The first test covers where the lists
 * stop, the second what is left after a complaint.
 */
#include "build/tools/library_definitions.h"

#include <gmock/gmock.h>

namespace vurl {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LibraryDefinitions, ListsEndAtTheirFirstGapAndTheTenthDefaultHasTheColonAsKey) {
    // Numbering stops at the first key that is absent or empty: 4=Lost is not reached because 3 is
    // missing, and 3=c.x is not reached because 2 is blank.
    std::string text = "[Libs]\nDir=LIB\n1=Near\n2=Far\n4=Lost\n[Near]\n1=a.x First\n2=\n3=c.x\n[DEFLIBS]\n";
    // The colon follows 9 in ASCII, so counting up by one character makes it the tenth key; the
    // line with key 10 is not read.
    for (const char key : std::string{"123456789:"}) text += CatStrings(key, "=lib", key, '\n');
    const LibraryDefinitions libraries = ReadLibDefinitions(Profile{text + "10=not read\n"});

    EXPECT_THAT(libraries.complaints, IsEmpty());
    ASSERT_EQ(libraries.models.size(), 2u);
    EXPECT_THAT(libraries.models[0].lines, ElementsAre("a.x First"));
    EXPECT_EQ(libraries.models[1].name, "Far");
    ASSERT_EQ(libraries.defaults.size(), 10u);
    EXPECT_EQ(libraries.defaults.back(), "lib:");
    EXPECT_EQ(LibraryFileName("a.x First one"), "a.x");
    EXPECT_EQ(LibraryFileName("a.x"), "a.x");
}

TEST(LibraryDefinitions, OnlyMissingModelsLeaveDefaultsToStartWith) {
    const struct {
        const char* text;
        const char* complaint;
        bool hasDefaults;
    } cases[] = {
        {"[Libs]\n1=Near\n[DEFLIBS]\n1=a\n", "Missing Lib def", false},
        {"[Libs]\nDir=LIB\n[DEFLIBS]\n1=a\n", "MISSING LIBS SPECIFICATION", true},
        {"[Libs]\nDir=LIB\n1=Near\n[DEFLIBS]\n2=a\n", "MISSING DEFAULT LIBS SPECIFICATION", false},
    };
    // A default list that starts at 2 has its gap at 1 and so comes back empty. Without models the
    // defaults are still read, but without Dir nothing is.
    for (const auto& [text, complaint, hasDefaults] : cases) {
        const LibraryDefinitions libraries = ReadLibDefinitions(Profile{text});
        EXPECT_THAT(libraries.complaints, ElementsAre(complaint));
        EXPECT_EQ(!libraries.defaults.empty(), hasDefaults) << complaint;
    }
}

}  // namespace
}  // namespace vurl
