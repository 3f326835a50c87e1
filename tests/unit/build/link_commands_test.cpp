/*
 * Compares the command lines of the linker and the librarian, and the text of the files that list
 * their objects, as whole strings, so that order, quoting and blanks are checked too. The fixture
 * installs the sample tools and holds an empty project, whose settings, groups and files each test
 * fills in. Within a test the project is changed step by step, so later expectations rest on the
 * earlier settings.
 */
#include "build/link_commands.h"

#include <gtest/gtest.h>

#include "build/group_file_text.h"
#include "build/tools/installed_tools.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

class LinkCommands : public testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so no project settings carry over from
    // one to the next.
    LinkCommands() { InstallSampleTools(); }

    ProjectRecord project;
};

TEST_F(LinkCommands, TheLinkerGetsEveryPieceInOrder) {
    Installed().libDir = "c:\\my tools\\LIB";
    project.objectDirectory = "obj\\";
    project.objectPath = "more;";
    // In the -l list a closing backslash is dropped ("two\" gives "two"), but the root "d:\" keeps
    // it, doubled so that it doesn't escape the quote. The empty entry between two semicolons
    // still gives -l"", while the semicolon that ends "more;" adds nothing.
    project.linker = {.optionString = "-sa",
                      .verbose = true,
                      .symbolsOnly = true,
                      .physicalMap = true,
                      .outputFile = "a b.abc",
                      .commandFile = "own.lkf",
                      .mapFile = "a.map",
                      .errorFile = "a.err",
                      .librariesPath = "one\\;;two\\;d:\\"};
    const std::string options =
        R"(qlnk -sa -l"c:\my tools\LIB" -l"obj" -v -s -p -bs0 -o "a b.abc" -m "a.map" )"
        R"(-e "a.err" -l"one" -l"" -l"two" -l"d:\\" -l"more" )";
    EXPECT_EQ(LinkerCommand(project, 14, LinkOccasion::Build), options + "\"own.lkf\"");

    project.baseName = "Demo";
    // With an automatic link file the project's base name replaces own.lkf, though commandFile is
    // still set.
    project.target = {.linkFileAutomatic = true};
    EXPECT_EQ(LinkerCommand(project, 14, LinkOccasion::Build), options + "\"Demo.lkf\"");
}

TEST_F(LinkCommands, BankOption) {
    // Size 14 gives -bs0 unless the project specifies banks itself, on both occasions. For -16 the
    // occasion decides: unbanked it gives -bs0 when linking alone, banked it gives -bs16 in a
    // build, without the sign. Size 0 gives no option at all.
    const struct {
        int size;
        bool banked;
        std::string inBuild, alone;
    } cases[] = {{0, false, "", ""}, {0, true, "", ""},         {14, false, "-bs0 ", "-bs0 "},
                 {14, true, "", ""}, {-16, false, "", "-bs0 "}, {-16, true, "-bs16 ", ""}};
    project.linker.commandFile = "a";
    for (const auto& [size, banked, inBuild, alone] : cases) {
        project.linker.bankSpecification = banked;
        EXPECT_EQ(LinkerCommand(project, size, LinkOccasion::Build), "qlnk " + inBuild + "\"a\"");
        EXPECT_EQ(LinkerCommand(project, size, LinkOccasion::Alone), "qlnk " + alone + "\"a\"");
    }
}

TEST_F(LinkCommands, TheLibrarianGetsTheObjectsWhereTheCompilerPutsThem) {
    EXPECT_EQ(LibrarianCommand({}), R"(qlib -em -e -i .Vurl_Temp\filelist.dat )");
    EXPECT_EQ(LibrarianCommand({.createNew = true, .noPathNames = true, .outputFile = "my.lib"}),
              R"(qlib -em -p -c -e -i .Vurl_Temp\filelist.dat "my.lib")");

    InsertProjectFile(project, &InsertGroupSorted(project, nullptr, "g"), "b.s");
    InsertProjectFile(project, nullptr, "src\\a.c");
    InsertProjectFile(project, nullptr, "v1.0\\notes");
    // Files outside a group come before those of groups, whatever the order of insertion.
    // "v1.0\notes" has a point in its directory but no extension, so nothing is replaced and no .o
    // is added.
    EXPECT_EQ(LibrarianFileList(project), "\"src\\a.o\"\n\"v1.0\\notes\"\n\"b.o\"\n");
    project.objectDirectory = "obj";
    EXPECT_EQ(LibrarianFileList(project), "\"obj\\a.o\"\n\"obj\\notes\"\n\"obj\\b.o\"\n");
    // The names are not joined as paths: each is the directory, a backslash and the object's name.
    project.objectDirectory = "obj\\";
    EXPECT_EQ(LibrarianFileList(project), "\"obj\\\\a.o\"\n\"obj\\\\notes\"\n\"obj\\\\b.o\"\n");
}

TEST_F(LinkCommands, AGroupFileNamesItsObjectsAndThenItsSubGroups) {
    ProjectGroup& top = InsertGroupSorted(project, nullptr, "Top");
    ProjectGroup& group = InsertGroupSorted(project, &top, "Io");
    InsertGroupSorted(project, &group, "A");
    // Backslash, slash and colon can't stand in a file name; each becomes an underscore below,
    // while the points stay.
    InsertGroupSorted(project, &group, "x\\..\\../c:up");
    // An excluded file is still listed in its group's file.
    InsertProjectFile(project, &group, "src\\a.c").excluded = true;
    InsertProjectFile(project, &group, "..\\v1.0\\plain");

    EXPECT_EQ(GroupFileName(top), ".Vurl_Groups\\Top.grp");
    // A project file may hold names of devices, which Windows would write to in place of a file.
    const ProjectGroup& device = InsertGroupSorted(project, nullptr, "Nul");
    EXPECT_EQ(GroupFileName(device), ".Vurl_Groups\\Nul_.grp");
    // The underscore goes behind the blank of "com1 ", because Windows drops blanks at the end of
    // such a name. "Aux" needs none, since it doesn't start the file name.
    EXPECT_EQ(GroupFileName(InsertGroupSorted(project, &InsertGroupSorted(project, nullptr, "com1 "), "Aux")),
              ".Vurl_Groups\\com1 _.Aux.grp");
    // Whatever follows its first point.
    EXPECT_EQ(GroupFileName(InsertGroupSorted(project, nullptr, "Lpt1.map")), ".Vurl_Groups\\Lpt1_.map.grp");
    EXPECT_EQ(GroupFileText(group, "demo", "now"),
              "#\tGroup File Created by VURL \n#\tProject: demo\n#\tnow\n#\n"
              "\"..\\v1.0\\plain\"\n\"src\\a.o\"\n"
              "+inc \".Vurl_Groups\\Top.Io.A.grp\"\n"
              "+inc \".Vurl_Groups\\Top.Io.x_.._.._c_up.grp\"\n");
}

}  // namespace
}  // namespace vurl
