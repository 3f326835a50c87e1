// When the world misbehaves: a clear message, nothing lost, and nothing reported as success.

#include <gmock/gmock.h>

#include <random>

#include "base/paths.h"
#include "base/win/files.h"
#include "base/win/process.h"
#include "tests/scenarios/build/build_support.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

using testing::HasSubstr;

TEST(Faults, AProjectUnderAPathWithBlanksBuildsWithAllItsSteps) {
    Ide ide;
    ide.CopySample();
    const std::string folder = ide.Path("..\\my work, 2nd try");
    ASSERT_TRUE(MoveFileA(ide.Path("").c_str(), folder.c_str()));
    const std::string project = JoinPath(folder, "room unit.prjn16");
    ASSERT_TRUE(MoveFileA(JoinPath(folder, "thermostat.prjn16").c_str(), project.c_str()));
    ASSERT_TRUE(MakeDirectoryPath(JoinPath(folder, "my objects")));
    ASSERT_TRUE(UpdateProfile(project, [&](Profile& profile) {
        profile.Write("GROUP3FILES", "1", "room unit_vector.c");
        profile.Write("Project", "ObjDir", "my objects");
        profile.Write("Project", "IncPath", JoinPath(folder, "inc\\"));
        profile.Write("Project", "ObjPath", JoinPath(folder, "lst\\"));
        for (const char* step : {"Builder.Qobj", "Builder.Qhex", "Builder.Qlabs", "Builder.QvDwf"}) {
            profile.WriteFlag(step, "Exec", true);
        }
    }));

    ide.BeginStart(Quoted(project));
    ide.Answer("room unit_vector.c NOT Found");
    ide.Run(IDM_BUILD);
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");
    EXPECT_TRUE(FileExists(JoinPath(folder, "room unit.n16")));
    EXPECT_TRUE(FileExists(JoinPath(folder, "my objects\\main.o")));
    EXPECT_THAT(Editors{ide}.Tabs(), testing::SizeIs(2))
        << "the reports of the inspector and the hex converter";
}

TEST(Faults, AFolderThatVanishesLosesNoWork) {
    Ide ide;
    const std::string project = WriteSmallProject(ide, "[Files]\n1=src\\main.c\n");
    ide.Write("src\\main.c", "int a;\r\n");
    ide.Start(project);
    const Editors editors{ide};
    editors.Open("src\\main.c");
    editors.Type("int b;");
    ASSERT_TRUE(MoveFileA(ide.Path("src").c_str(), ide.Path("elsewhere").c_str()));

    ide.Begin(IDM_EXIT);
    ide.Answer("Save file: main.c", IDYES);
    ide.Answer("Can't write src\\main.c");
    ide.Finish();
    EXPECT_EQ(editors.Tabs(), StringList{"main.c *"});

    ide.Begin(IDM_MAKE);
    ide.Answer("Save file: main.c", IDNO);
    ide.Finish();
    EXPECT_THAT(ide.Status(StatusPart::Errors), HasSubstr("1 Error(s)"));
    EXPECT_FALSE(ide.Exists("small.n16"));

    ide.Begin(IDM_SAVE_AS);
    ide.ChooseFile("Save File As", ide.Path("rescued.c"));
    ide.Finish();
    EXPECT_EQ(ide.Read("rescued.c"), "int b;int a;\r\n");
}

TEST(Faults, AProjectThatCannotHaveItsWorkFolderSaysSo) {
    Ide ide;
    ide.Write(".Vurl_Temp", "a file, where the folder should be");
    ide.Start(WriteSmallProject(ide));

    ide.Begin(IDM_BUILD);
    ide.Answer("Can't Access File: .Vurl_Temp\\VURLBLD.BAT in Project directory. ");
    ide.Finish();
    EXPECT_NE(ide.Status(StatusPart::Errors), "No Errors");
    EXPECT_FALSE(ide.Exists("main.o"));
}

TEST(Faults, AToolThatFloodsIsShownInFull) {
    constexpr int kErrors = 50'000;
    Ide ide;
    const std::string project = WriteSmallProject(
        ide,
        "[Builder.PreUser1]\nExec=YES\nCmd=trouble complain 50000\n[EXTTOOL]\nCmd=trouble flood 200000\n");
    ide.Start(project);

    ide.Run(IDM_BUILD);
    EXPECT_EQ(ide.Status(StatusPart::Errors), CatStrings(" ", kErrors, " Error(s), 0 Warnings(s) "));
    EXPECT_FALSE(ide.Exists("small.n16"));

    ide.Run(IDM_EXTERNAL_COMMAND);
    // Where the output stops short, its last lines tell why.
    const std::string log = ide.Read(".Vurl_Temp\\VURL.OUT");
    EXPECT_THAT(log.substr(log.size() - std::min<size_t>(log.size(), 200)),
                testing::EndsWith("199999\r\nend"));
}

// A program that saves a large file over and over is killed at random moments: the name always holds
// one version whole, and what a save left behind never piles up.
TEST(Faults, AKilledSaveLeavesTheOldFileOrTheNew) {
    constexpr int kRounds = 100;
    const Ide ide;
    std::string before;
    for (int line = 0; before.size() < (11 << 20); ++line)
        before += CatStrings("    sensor_table[", line, "] = read_sensor(", line % 97, ");\r\n");
    std::string after = before;
    for (char& byte : after) byte ^= 1;
    const std::string path = ide.Path("sensors.c");
    ide.Write(path, before);

    const std::string event = CatStrings("saved.", GetCurrentProcessId());
    const UniqueHandle saved{CreateEventA(nullptr, FALSE, FALSE, event.c_str())};
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<DWORD> delay{0, 60};
    const std::string command =
        CatStrings(Quoted(ModuleDirectory(nullptr) + "tools\\saver.exe"), ' ', Quoted(path), ' ', event);
    for (int round = 0; round < kRounds; ++round) {
        const auto saver = StartProcess(command);
        ASSERT_TRUE(saver);
        // Each round kills it after its first save, so that the kill falls anywhere in a later one.
        const HANDLE ends[] = {saved.get(), saver->Handle()};
        ASSERT_EQ(WaitForMultipleObjects(2, ends, FALSE, 60'000), WAIT_OBJECT_0) << "round " << round;
        Sleep(delay(random));
        TerminateProcess(saver->Handle(), 1);
        saver->Wait();

        const auto bytes = ReadWholeFile(path);
        ASSERT_TRUE(bytes) << "the file is missing after round " << round;
        ASSERT_TRUE(*bytes == before || *bytes == after) << "the file is torn after round " << round;
        const auto files = ListDirectory(ide.Path(""));
        ASSERT_LE(files.size(), 2u) << "leftovers pile up after round " << round;
    }
}

TEST(Faults, ASaveKeepsWhatAnEarlierOneLeftUnlessItHoldsNothingNew) {
    const Ide ide;
    const std::string path = ide.Path("main.c");
    ide.Write(path, "int old;");
    ide.Write("~main.c.tmp", "int lost;");
    ASSERT_TRUE(SafeWriteFile(path, "int new;"));
    EXPECT_EQ(ide.Read("main.c"), "int new;");
    EXPECT_EQ(ide.Read("~main.c.tmp"), "int lost;");
    EXPECT_EQ(ListDirectory(ide.Path("")).size(), 2u);

    ide.Write("~main.c.tmp", "int ne");  // cut short while writing what is now saved
    ASSERT_TRUE(SafeWriteFile(path, "int newer;"));
    EXPECT_EQ(ide.Read("main.c"), "int newer;");
    EXPECT_EQ(ListDirectory(ide.Path("")).size(), 1u);
}

// A leftover that another one or the file holds from its start to its end is of no use, wherever it
// lies among the names.
TEST(Faults, ASaveRemovesEveryLeftoverThatHoldsNothingNew) {
    const Ide ide;
    const std::string path = ide.Path("main.c");
    ide.Write(path, "int old;");
    ide.Write("~main.c.tmp", "int lo");       // cut short, the beginning of the next
    ide.Write("~main.c.1.tmp", "int lost;");  // whole, but it never took the name
    ide.Write("~main.c.2.tmp", "int lost;");  // the same again
    ide.Write("~main.c.5.tmp", "int new");    // cut short while writing what is now saved
    ide.Write("~main.c.9.tmp", "int ol");     // cut short before the file was saved last
    ASSERT_TRUE(SafeWriteFile(path, "int new;"));
    EXPECT_EQ(ide.Read("main.c"), "int new;");
    std::vector<std::string> names;
    for (const DirectoryEntry& entry : ListDirectory(ide.Path(""))) names.push_back(entry.name);
    EXPECT_THAT(names, testing::UnorderedElementsAre("main.c", "~main.c.1.tmp"));
    EXPECT_EQ(ide.Read("~main.c.1.tmp"), "int lost;");
}

}  // namespace
}  // namespace vurl::test
