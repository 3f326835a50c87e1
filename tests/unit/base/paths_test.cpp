/*
 * Checks how paths are taken apart, made canonical, made relative, quoted for Explorer and turned
 * into include candidates. The cases work on text alone, with made-up drives and shares, so none
 * of these folders has to exist. Most tables pair an input with the result expected for it.
 */
#include "base/paths.h"

#include <gmock/gmock.h>

namespace vurl {
namespace {

using testing::ElementsAre;
using Cases = std::initializer_list<std::pair<const char*, const char*>>;

TEST(Paths, ComeApart) {
    // A root keeps its backslash, be it a drive or a share, since "c:" without it means the
    // current folder of that drive.
    for (const auto& [path, directory] : Cases{{R"(c:\a\b.c)", R"(c:\a)"},
                                               {R"(c:\b.c)", R"(c:\)"},
                                               {"c:b.c", "c:"},
                                               {"a/b.c", "a"},
                                               {"b.c", ""},
                                               {R"(\\pc\share\b.c)", R"(\\pc\share\)"}}) {
        EXPECT_EQ(DirectoryPart(path), directory);
        EXPECT_EQ(BaseNameNoExt(path), "b");
    }
    // Only a dot in the last component, and not at its start, begins an extension: the one in v1.2
    // stays, and .rc is a whole name.
    for (const auto& [path, object] :
         Cases{{"a.b.c", "a.b.o"}, {R"(..\v1.2\main)", R"(..\v1.2\main.o)"}, {".rc", ".rc.o"}}) {
        EXPECT_EQ(WithExtension(path, ".o"), object);
    }
}

TEST(Paths, BecomeCanonical) {
    // Steps up stop at the root, which for a network path is the share. A path that starts with
    // one backslash takes only the drive from the base.
    for (const auto& [path, full] : Cases{{R"(src\..\inc/./a.h)", R"(c:\prj\inc\a.h)"},
                                          {R"(..\..\..\a)", R"(c:\a)"},
                                          {R"(\top\)", R"(c:\top)"},
                                          {R"(d:\\x)", R"(d:\x)"},
                                          {R"(\\pc\share\..\a)", R"(\\pc\share\a)"},
                                          {"", R"(c:\prj)"}}) {
        EXPECT_EQ(FullPath(R"(c:\prj)", path), full);
    }
    // With no base to climb from, a step up that nothing cancels must stay: a takes away the first
    // "..", the second remains.
    EXPECT_EQ(CanonicalPath(R"(a\..\..\b)"), R"(..\b)");
    EXPECT_EQ(CanonicalPath(R"(a\..)"), ".");
}

TEST(Paths, BecomeRelativeWhereTheyCan) {
    // Folders are compared whole and without regard to case: prj2 begins with prj but is its
    // neighbour, so the way leads up first. Another drive leaves the path as it was.
    for (const auto& [path, relative] : Cases{{R"(c:\work\prj\main.c)", "main.c"},
                                              {R"(C:\WORK\prj\src\a.c)", R"(src\a.c)"},
                                              {R"(c:\work\prj2\a.c)", R"(..\prj2\a.c)"},
                                              {R"(d:\work\prj\a.c)", R"(d:\work\prj\a.c)"},
                                              {R"(src\a.c)", R"(src\a.c)"}}) {
        EXPECT_EQ(RelativeFilePath(R"(c:\work\prj\)", path), relative);
    }
    EXPECT_EQ(RelativeDirPath(R"(c:\prj)", R"(c:\prj)"), ".");
    EXPECT_EQ(RelativeDirPath(R"(c:\prj)", R"(c:\prj\obj)"), R"(.\obj)");
    EXPECT_EQ(RelativeFilePath("", R"(c:\a.c)"), R"(c:\a.c)");
}

TEST(Paths, ReachTheShellAsOneArgument) {
    // Explorer splits its arguments at commas, so a comma calls for quotes while a blank alone
    // does not.
    for (const auto& [folder, command] : Cases{{R"(c:\prj)", R"(explorer c:\prj)"},
                                               {R"(c:\my prj)", R"(explorer c:\my prj)"},
                                               {R"(c:\a,b)", R"(explorer "c:\a,b")"},
                                               {R"(c:\a, b)", R"(explorer "c:\a, b")"}}) {
        EXPECT_EQ(ExplorerCommand(folder), command);
    }
}

TEST(Paths, AreSearchedForIncludes) {
    const auto candidates = [](char delimiter, const char* includePath) {
        return PathsInList("x.h", IncludeSearchList(delimiter, includePath, R"(c:\h)"));
    };
    // The order is the order of the search. Quotes put the bare name first; angle brackets leave
    // it out unless the include path is empty, and then it is the only candidate.
    EXPECT_THAT(candidates('"', R"(inc;d:\)"), ElementsAre("x.h", R"(c:\h\x.h)", R"(inc\x.h)", R"(d:\x.h)"));
    EXPECT_THAT(candidates('<', "inc"), ElementsAre(R"(c:\h\x.h)", R"(inc\x.h)"));
    EXPECT_THAT(candidates('<', ""), ElementsAre("x.h"));
    EXPECT_THAT(PathsInList("x.h", R"(C:\inc;D:\h\|)"), ElementsAre(R"(C:\inc\x.h)", R"(D:\h\x.h)", "x.h"));
}

}  // namespace
}  // namespace vurl
