/*
 * Checks the state that the project tree shows for each file: up to date, stale, marked, missing
 * or excluded. The state follows from the dates of a source, its includes and its object, so
 * WriteDated gives the files fixed years before the program starts, and whatever a test saves
 * later is newer than all of them. The tests then save, touch, clean, exclude or restore files and
 * read the kinds from the tree again. StartBuiltProject is the common starting point, with nested
 * groups and nothing left to build.
 */
#include <gmock/gmock.h>

#include "base/win/files.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/tree.h"
#include "vurl/services.h"

namespace vurl::test {
namespace {

using enum TreeItemKind;

const ItemPath kTop{"Source Files", "top.c"};
const ItemPath kOuter{"Source Files", "Outer"};
const ItemPath kDeep{"Source Files", "Outer", "Inner", "deep.c"};
const ItemPath kStart{"Source Files", "Outer", "Inner", "start.s"};

// Only the year varies; the date is always its first of January. The date is set after the write,
// which would otherwise renew it. A failed ASSERT leaves this helper only, and the test goes on.
void WriteDated(const Ide& ide, std::string_view name, std::string_view bytes, WORD year) {
    ide.Write(name, bytes);
    const SYSTEMTIME date{.wYear = year, .wMonth = 1, .wDay = 1};
    FILETIME time;
    SystemTimeToFileTime(&date, &time);
    const UniqueHandle file =
        OwnFile(CreateFileA(ide.Path(name).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &time));
}

// Every source is up to date.
void StartBuiltProject(Ide& ide) {
    // Sources are from 2001 and their products from 2002, so each object is newer than what it is
    // made from.
    WriteDated(ide, "top.c", "int top;", 2001);
    WriteDated(ide, "deep.c", "#include \"deep.h\"", 2001);
    WriteDated(ide, "deep.h", "", 2001);
    WriteDated(ide, "start.s", "", 2001);
    // One object lies beside its source and two in ObjDir, and both places must count. The file
    // bought.o is no product but a member of the project.
    for (const char* made : {"top.o", "obj\\deep.o", "obj\\start.o", "deep.ls", "bought.o"}) {
        WriteDated(ide, made, "", 2002);
    }
    // Section names carry the nesting: Outer1=Inner makes Inner the first subgroup of Outer, and
    // OuterGROUP1FILES lists the files of that subgroup.
    ide.Write("p.prjn16",
              "[Project]\nVURLREV=4\nObjDir=obj\n[Files]\n1=top.c\n2=bought.o\n[Groups]\n1=Outer\n"
              "[OuterGroups]\nOuter1=Inner\n[OuterGROUP1FILES]\n1=deep.c\n2=start.s\n");
    ide.Start(ide.Path("p.prjn16"));
}

TEST(FileStatus, FollowsSavedFilesMarksAndCleaning) {
    Ide ide;
    StartBuiltProject(ide);
    const Tree files{ide};
    const Editors editors{ide};
    EXPECT_EQ(files.Kind({"Source Files"}), SourceFiles);

    const auto edit = [&](const char* name) {
        editors.Open(name);
        editors.Type(" ");
        ide.Run(IDM_SAVE);
    };
    // Saving a header marks the file that includes it, and the mark shows on Outer too, although
    // deep.c lies one group further down. The file top.c does not include it and stays as it was.
    edit("deep.h");
    EXPECT_EQ(files.Kind(kDeep), MarkedFile);
    EXPECT_EQ(files.Kind(kOuter), MarkedGroup);
    EXPECT_EQ(files.Kind(kTop), File);
    // The name is opened in capitals and must still be matched to start.s. A source that was
    // itself saved shows as stale, not as marked.
    edit("START.S");
    EXPECT_EQ(files.Kind(kStart), StaleFile);

    const auto markFile = ide.Export<decltype(&::MarkFile)>("MarkFile");
    // The exported function also gets a null item and a group, neither of which is a file, before
    // the one file that it is to mark.
    ide.Do([markFile, other = files.Item(kOuter), top = files.Item(kTop)] {
        for (const HTREEITEM item : {HTREEITEM{}, other, top}) markFile(item);
    });
    EXPECT_EQ(files.Kind(kTop), MarkedFile);

    ide.Begin(IDM_DEPENDENCIES);
    ide.ChooseFile("Save Dependency File As", ide.Path("nowhere\\p.dep"));
    ide.Answer("Can't write ");
    ide.Begin(IDM_DEPENDENCIES);
    ide.ChooseFile("Save Dependency File As", ide.Path("p.dep"));
    ide.Finish();
    // An include stands below its source, behind two tabs. The files of the groups come first, and
    // bought.o is listed although it includes nothing.
    EXPECT_EQ(WithLf(ide.Read("p.dep")), "\ndeep.c\n\t\tdeep.h\n\nstart.s\n\nbought.o\n\ntop.c\n");

    ide.Run(IDM_CLEAN_PROJECT);
    for (const char* made : {"top.o", "obj\\deep.o", "obj\\start.o", "deep.ls"}) {
        EXPECT_FALSE(ide.Exists(made)) << made;
    }
    // Cleaning removes objects and listings that the build can make again. A listed object has no
    // source to make it from, so it must stay.
    EXPECT_TRUE(ide.Exists("bought.o"));
    // The object is gone, so the former mark gives way to stale. The title carries no star, as
    // cleaning does not modify the project.
    EXPECT_EQ(files.Kind(kDeep), StaleFile);
    EXPECT_THAT(ide.Title(), testing::EndsWith("p.prjn16"));
}

// Once saved, a file that was missing at the load is judged as any other.
TEST(FileStatus, AMissingFileIsFoundWhenItIsSaved) {
    Ide ide;
    ide.Write("p.prjn16", "[Project]\nVURLREV=4\n[Files]\n1=later.c\n");
    ide.Start(ide.Path("p.prjn16"));
    const ItemPath later{"Source Files", "later.c"};
    EXPECT_EQ(Tree{ide}.Kind(later), MissingFile);

    ide.Write("later.c", "int later;");
    const Editors editors{ide};
    editors.Open("later.c");
    editors.Type(" ");
    ide.Run(IDM_SAVE);
    // It is found now, and stale because no object exists for it.
    EXPECT_EQ(Tree{ide}.Kind(later), StaleFile);
}

// What the load shows is what the next Make does: both go by the extension, whatever TOOL says.
TEST(FileStatus, AtLoadAFileIsJudgedByItsExtensionAsTheBuildJudgesIt) {
    Ide ide;
    // The objects of 2002 are newer than the sources of 2001 but older than the includes of 2003.
    // A file shows as stale only if its include is found.
    WriteDated(ide, "packed.c", "#include \"late.h\"", 2001);
    WriteDated(ide, "lookup.s", "\tinclude \"late.inc\"", 2001);
    for (const char* made : {"packed.o", "lookup.o"}) WriteDated(ide, made, "", 2002);
    for (const char* include : {"late.h", "late.inc"}) WriteDated(ide, include, "", 2003);
    // The TOOL entries are swapped on purpose: the C file names the assembler and the assembler
    // file the compiler. Each include is written in the manner of its file's extension.
    ide.Write("p.prjn16",
              "[Project]\nVURLREV=4\n[Files]\n1=packed.c\n2=lookup.s\n"
              "[FILE1OPTS]\nTOOL=N16 Assembler\n[FILE2OPTS]\nTOOL=N16 C Compiler\n");
    ide.Start(ide.Path("p.prjn16"));
    EXPECT_EQ(Tree{ide}.Kind({"Source Files", "packed.c"}), StaleFile);
    EXPECT_EQ(Tree{ide}.Kind({"Source Files", "lookup.s"}), StaleFile);
}

TEST(FileStatus, AfterManyMissingObjectsOneThatIsThereIsStillFound) {
    Ide ide;
    std::string project = "[Project]\nVURLREV=4\n[Files]\n";
    // Nine sources get no object here; only the ninth receives one below.
    for (int number = 1; number <= 9; ++number) {
        WriteDated(ide, CatStrings('f', number, ".c"), "", 2001);
        project += CatStrings(number, "=f", number, ".c\n");
    }
    ide.Write("p.prjn16", project);
    // The object is named in capitals and hidden, and still has to be found. Being written just
    // now, it is newer than its source of 2001.
    ide.Write("F9.O", "");
    SetFileAttributesA(ide.Path("F9.O").c_str(), FILE_ATTRIBUTE_HIDDEN);
    ide.Start(ide.Path("p.prjn16"));
    EXPECT_EQ(Tree{ide}.Kind({"Source Files", "f8.c"}), StaleFile);
    EXPECT_EQ(Tree{ide}.Kind({"Source Files", "f9.c"}), File);
}

TEST(FileStatus, TouchesExcludesAndRestores) {
    Ide ide;
    StartBuiltProject(ide);
    const Tree files{ide};
    const auto choose = [&](const ItemPath& path, int command) {
        files.Choose(path, command);
        ide.Finish();
    };

    // The handle shares reading only, so nobody can open deep.c for writing and the touch fails on
    // it.
    UniqueHandle lock = OwnFile(CreateFileA(ide.Path("deep.c").c_str(), GENERIC_READ, FILE_SHARE_READ,
                                            nullptr, OPEN_EXISTING, 0, nullptr));
    files.Choose(kOuter, IDT_GROUP_TOUCH);
    ide.Answer("Can't Touch File: deep.c");
    ide.Finish();
    lock.reset();
    // The failure on deep.c does not stop the group: start.s is touched and becomes stale, while
    // deep.c keeps its state. Touching changes the date alone, so start.s is still empty.
    EXPECT_EQ(files.Kind(kDeep), File);
    EXPECT_EQ(files.Kind(kStart), StaleFile);
    EXPECT_GT(ModificationTime(ide.Path("start.s")), ModificationTime(ide.Path("obj\\start.o")));
    EXPECT_EQ(ide.Read("start.s"), "");

    choose(kDeep, IDT_IGNORE);
    EXPECT_EQ(files.Kind(kDeep), ExcludedFile);
    EXPECT_THAT(ide.Title(), testing::EndsWith(" *"));
    // The header changes while deep.c is excluded. The second choice of the same command takes the
    // file in again, and its state must then be judged afresh: deep.h is now newer than the object
    // of 2002.
    ide.Write("deep.h", "changed");
    choose(kDeep, IDT_IGNORE);
    EXPECT_EQ(files.Kind(kDeep), StaleFile);

    // The backup is dated 2000, before the object of 2002. Once restored, top.c must show as stale
    // all the same, or the build would keep an object made from other text.
    WriteDated(ide, "top.c.sav", "int before;", 2000);
    choose(kTop, IDT_RESTORE_BACKUP);
    EXPECT_EQ(ide.Read("top.c"), "int before;");
    EXPECT_EQ(files.Kind(kTop), StaleFile);
}

}  // namespace
}  // namespace vurl::test
