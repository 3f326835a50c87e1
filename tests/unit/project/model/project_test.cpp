/*
 * Builds small projects in memory and checks the order in which groups and files are kept, walked
 * and found. Insertion keeps the lists sorted, and AllFiles flattens the nested groups into one
 * list of pointers, which Paths turns into text to compare. Each test installs the sample tools
 * before it adds anything.
 */
#include "project/model/project.h"

#include <gmock/gmock.h>

#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

using testing::ElementsAre;
using testing::Field;

StringList Paths(const std::vector<ProjectFile*>& files) {
    StringList paths;
    for (const ProjectFile* file : files) paths.push_back(file->path);
    return paths;
}

TEST(Project, KeepsItsListsInByteOrder) {
    InstallSampleTools();
    ProjectRecord project;
    for (const char* name : {"B", "a", "A"}) InsertGroupSorted(project, nullptr, name);
    const auto named = [](const char* name) { return Field(&ProjectGroup::name, name); };
    EXPECT_THAT(project.groups, ElementsAre(named("A"), named("B"), named("a")));

    const ProjectFile& first = InsertProjectFile(project, nullptr, "m.c");
    // The byte 0xe9 must sort after the letters, so bytes compare as unsigned; as a signed value
    // it would come first.
    for (const char* path : {"\xe9.c", "m.c", "a.s"}) InsertProjectFile(project, nullptr, path);
    EXPECT_THAT(Paths(AllFiles(project)), ElementsAre("a.s", "m.c", "m.c", "\xe9.c"));
    EXPECT_EQ(AllFiles(project)[1], &first) << "an equal path goes after the one that is there";
}

TEST(Project, IsWalkedAndSearchedAtEveryDepth) {
    InstallSampleTools();
    ProjectRecord project;
    project.directory = "C:\\Work";
    ProjectGroup& outer = InsertGroupSorted(project, nullptr, "Outer");
    ProjectFile& deep =
        InsertProjectFile(project, &InsertGroupSorted(project, &outer, "Inner"), "src\\deep.c");
    // Asked while the only file lies two groups down, so a look at the top level alone would fail.
    EXPECT_TRUE(ProjectHasFiles(project));
    InsertProjectFile(project, &outer, "outer.c");
    InsertProjectFile(project, nullptr, "top.c");

    EXPECT_THAT(Paths(AllFiles(project)), ElementsAre("outer.c", "src\\deep.c", "top.c"));
    EXPECT_THAT(Paths(AllFiles(project, WalkOrder::TopLevelFirst)),
                ElementsAre("top.c", "outer.c", "src\\deep.c"));
    // A stored relative path matches a full one under the project directory, with ".." resolved
    // and case ignored; a bare name does not find a file kept under src.
    EXPECT_EQ(FindProjectFile(project, "c:\\work\\inc\\..\\SRC\\Deep.c"), &deep);
    EXPECT_EQ(FindProjectFile(project, "deep.c"), nullptr);
}

}  // namespace
}  // namespace vurl
