/*
 * Checks when a source counts as out of date and where its products are looked for, on a fake disk
 * with chosen file times. Workshop sets up a project whose sources, headers, objects and output
 * agree; a test then changes something and compares the names Stale returns. Stale judges the
 * files in list order with one Staleness, so a header read for one source can serve the next.
 */
#include "project/model/staleness.h"

#include <gmock/gmock.h>

#include <functional>

#include "build/tools/installed_tools.h"
#include "tests/unit/support/fake_disk.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

// When the objects were made: just after a whole second.
constexpr CalendarTime kBuiltSecond = 100;
// Five ticks past second 100, because definesChanged counts whole seconds: a change stamped 100
// must not count as newer than this object, while 101 must.
constexpr FileTime kBuilt = kBuiltSecond * kFileTimePerSecond + 5;
constexpr FileTime kLater = kBuilt + 1;

// Two sources, both up to date.
struct Workshop {
    Workshop() {
        InstallSampleTools();
        Installed().includeDir = "C:\\cc\\include";
        project.outputFile = "app.abc";
        project.includePath = "inc;more";
        c = &InsertProjectFile(project, nullptr, "src\\a.c");
        s = &InsertProjectFile(project, nullptr, "b.s");
        // The quoted a.h is found through includePath, std.h in includeDir and near.h beside the
        // source. Nothing provides nowhere.h, and that alone does not make the source out of date.
        disk.Add("src\\a.c",
                 "#include \"a.h\"\n#include <std.h>\n#include \"near.h\"\n#include \"nowhere.h\"");
        // This header and deep.h include each other, and b.inc below includes itself, so following
        // includes has to end despite the circles.
        disk.Add("inc\\a.h", "#include \"deep.h\"");
        disk.Add("more\\deep.h", "#include \"a.h\"");
        disk.Add("C:\\cc\\include\\std.h");
        disk.Add("src\\near.h");
        disk.Add("b.s", " INCLUDE <b.inc>");
        disk.Add("b.inc", " include \"b.inc\"\n include \"deep.inc\"");
        disk.Add("deep.inc");
        for (const char* made : {"src\\a.o", "b.o", "app.abc"}) disk.Add(made, "", kBuilt);
    }

    // Keeps the text and changes the time; a path that is not there yet becomes an empty file.
    void SetTime(const char* path, FileTime time) { disk.Add(path, disk.Read(path).value_or(""), time); }

    // The names of the files that are out of date.
    std::string Stale() const {
        Staleness staleness{project, disk};
        StringList paths;
        for (const ProjectFile* file : AllFiles(project)) {
            if (staleness.Judge(*file, disk.Time(file->path), *IncludeSyntaxOf(file->path)) ==
                Verdict::OutOfDate) {
                paths.push_back(file->path);
            }
        }
        return Join(paths, " ");
    }

    ProjectRecord project;
    FakeDisk disk;
    ProjectFile* c;
    ProjectFile* s;
};

TEST(Staleness, OneNewerFileMakesItsOwnSourcesOutOfDate) {
    const std::pair<const char*, const char*> cases[] = {
        {"src\\a.c", "src\\a.c"},
        {"more\\deep.h", "src\\a.c"},
        {"C:\\cc\\include\\std.h", "src\\a.c"},
        {"src\\near.h", "src\\a.c"},
        {"deep.inc", "b.s"},
        {"more\\a.h", ""},  // hidden by inc\a.h
        {"std.h", ""},      // <> does not look in the project directory
    };
    for (const auto& [changed, stale] : cases) {
        Workshop shop;
        // An equal time is still up to date; one tick more is enough to be stale.
        shop.SetTime(changed, kBuilt);
        EXPECT_EQ(shop.Stale(), "") << changed;
        shop.SetTime(changed, kLater);
        EXPECT_EQ(shop.Stale(), stale) << changed;
    }
}

TEST(Staleness, OtherReasons) {
    const std::pair<std::function<void(Workshop&)>, const char*> cases[] = {
        {[](Workshop& shop) { shop.SetTime("app.abc", 0); }, "b.s src\\a.c"},
        {[](Workshop& shop) { InsertProjectFile(shop.project, nullptr, "gone.c"); }, "gone.c"},
        {[](Workshop& shop) { InsertProjectFile(shop.project, nullptr, "gone.c").excluded = true; }, ""},
        {[](Workshop& shop) { shop.disk.Add("deep.inc", "include \"gone.inc\""); }, "b.s"},
        {[](Workshop& shop) { shop.c->definesChanged = kBuiltSecond; }, ""},
        {[](Workshop& shop) { shop.c->definesChanged = kBuiltSecond + 1; }, "src\\a.c"},
        {[](Workshop& shop) {
             shop.project.definesChanged = kBuiltSecond + 1;
             // A source with defines of its own is not affected by a change to the project's, so
             // just b.s is stale.
             shop.c->defines = {"OWN"};
         },
         "b.s"},
    };
    for (int number = 0; const auto& [change, stale] : cases) {
        Workshop shop;
        change(shop);
        EXPECT_EQ(shop.Stale(), stale) << "case " << number++;
    }
}

TEST(Staleness, ASeriesReadsEachHeaderOnceAndJudgesEachSourceAlone) {
    Workshop shop;
    shop.disk.Add("inc\\edited.h", "", kLater);
    const std::pair<const char*, const char*> sources[] = {
        {"c1", "#include \"edited.h\"\n#include \"deep.h\""},
        {"c2", "#include \"A.H\""},
        {"c3", "#include \"inc/../inc/a.h\"\n#include <edited.h>"},
    };
    for (const auto& [name, text] : sources) {
        shop.disk.Add(InsertProjectFile(shop.project, nullptr, CatStrings(name, ".c")).path, text);
        shop.disk.Add(CatStrings(name, ".o"), "", kBuilt);
    }
    shop.disk.Add(InsertProjectFile(shop.project, nullptr, "unbuilt.c").path);

    // c2 stays up to date between two stale neighbours judged by the same Staleness. Its A.H and
    // the inc/../inc/a.h in c3 both lead to inc\a.h, which must still be read just once.
    EXPECT_EQ(shop.Stale(), "c1.c c3.c unbuilt.c");
    EXPECT_EQ(shop.disk.TimesRead("inc\\a.h"), 1);
    EXPECT_EQ(shop.disk.TimesRead("more\\deep.h"), 1);
    // With no object to compare against, the verdict needs no look at the text.
    EXPECT_EQ(shop.disk.TimesRead("unbuilt.c"), 0);
}

TEST(Staleness, ProductsAreLookedForInOrder) {
    ProjectRecord project;
    project.objectDirectory = "obj\\";
    project.listingDirectory = "lst";
    project.objectPath = "one;two|three";
    FakeDisk disk;
    EXPECT_EQ(FindObjectFile(project, disk, "v1.2\\a.c"), std::nullopt);
    // Added from last choice to first, so each new file must win over those before it: the search
    // tries the source's own directory, then objectDirectory, then the objectPath entries from
    // left to right. The dot in v1.2 must not be taken for the start of the extension.
    for (const char* object : {"three\\a.o", "two\\a.o", "obj\\a.o", "v1.2\\a.o"}) {
        disk.Add(object);
        EXPECT_EQ(FindObjectFile(project, disk, "v1.2\\a.c"), object);
    }
    for (const char* listing : {"lst\\a.ls", "v1.2\\a.ls"}) {
        disk.Add(listing);
        EXPECT_EQ(FindListingFile(project, disk, "v1.2\\a.c"), listing);
    }
}

}  // namespace
}  // namespace vurl
