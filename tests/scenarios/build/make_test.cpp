/*
 * Builds projects through the menu and the tree, and checks which commands the generated script
 * holds, which files come out, which stay marked for the next make, and what the status bar
 * reports. The sample project serves for the real command lines and a project of one file for the
 * rest, often with trouble.exe in a tool's place to hang, crash or be missing. Failures to write a
 * file are produced by putting a directory where the file should be. The script is written anew by
 * each command that gets so far, so a test reads it before giving the next one.
 */
#include <gtest/gtest.h>

#include <optional>

#include "base/win/files.h"
#include "resources/progress.h"
#include "tests/scenarios/build/build_support.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

// Takes a program out of the installation, so that it cannot be started, until it is put back.
class AbsentProgram {
public:
    AbsentProgram(const Ide& ide, std::string_view name)
        : installed_(ide.InstallPath(CatStrings(name, ".exe"))), kept_(ide.Path(CatStrings(name, ".kept"))) {
        // Remembers whether the move has succeeded, so that a program that was never moved is not
        // put back. A test asserts IsAway before relying on it.
        away_ = MoveFileA(installed_.c_str(), kept_.c_str());
    }
    // A copy would try to put the same file back a second time.
    AbsentProgram(const AbsentProgram&) = delete;
    AbsentProgram& operator=(const AbsentProgram&) = delete;
    ~AbsentProgram() { PutBack(); }

    bool IsAway() const { return away_; }
    // Does nothing if the program is not away, so the destructor may follow an explicit call. If
    // the move back fails, away_ stays true and IsAway tells.
    void PutBack() { away_ = away_ && !MoveFileA(kept_.c_str(), installed_.c_str()); }

private:
    std::string installed_;
    std::string kept_;
    bool away_ = false;
};

// Goes before the sections of the small project, whose own list has main.c alone, and so takes its
// place.
constexpr std::string_view kThreeFiles = "[Files]\n1=main.c\n2=second.c\n3=third.c\n";

TreeItemKind StateOf(Ide& ide, const char* file) {
    return Tree{ide}.Kind({"Source Files", file});
}

TEST(Make, BuildsTheSampleAndThenOnlyWhatHasChanged) {
    Ide ide;
    const std::string project = ide.CopySample();
    // Left from a group that the project does not have. The build must delete it while it writes
    // the files of the real groups.
    ide.Write(".Vurl_Groups\\Gone.grp", "");
    ide.Start(project);

    ide.Run(IDM_BUILD);
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");
    const std::string compile = R"(qcn16 +debug +mods +proto -l -cl"lst" -co"obj" -i"inc" )";
    const std::string defines = "-dSETPOINT=210 -dTELEMETRY ";
    // The Serial group has a define of its own, and its file is compiled with that one instead of
    // the project's two.
    const std::string serial = compile + R"(-dBAUD_RATE=19200 "src\drivers\uart.c")";
    const std::string link =
        CatStrings("qlnk -l\"", ide.InstallPath("LIB"),
                   R"(" -l"obj" -o "thermostat.n16" -m "thermostat.map" "thermostat.lkf")");
    // Files of one group that share a tool and options go into one command. The order of the seven
    // counts: the assembler, the groups with a subgroup after its parent, the file outside any
    // group, and the link last.
    EXPECT_EQ(ScriptCommands(ide),
              (StringList{R"(qcn16 -ep -cl"lst" -co"obj" -axx -l -i"inc" )" + defines + R"("src\delay.s")",
                          compile + defines + R"("src\control\filter.c" "src\control\regulator.c")",
                          compile + defines + R"("src\drivers\relay.c" "src\drivers\sensor.c")", serial,
                          compile + defines + R"("thermostat_vector.c")",
                          compile + defines + R"("src\main.c")", link}));
    EXPECT_TRUE(ide.Read(".Vurl_Temp\\VURLBLD.BAT")
                    .starts_with("REM       COMMAND FILE BUILT BY VURL \r\nREM       "));
    EXPECT_TRUE(ide.Exists("thermostat.n16"));
    EXPECT_TRUE(ide.Exists(".Vurl_Groups\\Drivers.Serial.grp"));
    EXPECT_FALSE(ide.Exists(".Vurl_Groups\\Gone.grp"));
    EXPECT_EQ(Tree{ide}.Kind({"Source Files"}), TreeItemKind::SourceFiles);

    ide.Run(IDM_MAKE);
    // Nothing has changed, so nothing is compiled, but a make still links.
    EXPECT_EQ(ScriptCommands(ide), StringList{link});

    // A missing object is reason enough to compile its source again, and its source alone.
    RemoveFile(ide.Path("obj\\uart.o"));
    ide.Run(IDM_MAKE);
    EXPECT_EQ(ScriptCommands(ide), (StringList{serial, link}));

    ide.Run(IDM_REBUILD_ALL);
    EXPECT_EQ(ScriptCommands(ide).size(), 7u);
}

TEST(Make, AFailedSaveStopsTheBuildButCancelDoesNot) {
    Ide ide;
    ide.Start(WriteSmallProject(ide));
    const Editors editors{ide};
    editors.Open("main.c");
    editors.Type("\n");
    const std::string source = ide.Path("main.c");
    // The IDE can read the file but not write it, so the save that the build asks for must fail.
    ASSERT_TRUE(SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_READONLY));
    for (const int command : {IDM_BUILD, IDM_LINK}) {
        ide.Begin(command);
        ide.Answer("Save file: main.c", IDYES);
        ide.Answer("Can't write ");
    }
    ide.Finish();
    SetFileAttributesA(source.c_str(), FILE_ATTRIBUTE_NORMAL);
    // Neither command may have written a script, let alone run a tool on the outdated file.
    EXPECT_FALSE(ide.Exists(".Vurl_Temp\\VURLBLD.BAT"));

    ide.Begin(IDM_BUILD);
    // Cancel means to go on without saving: the build takes the file as it is on the disk, and the
    // editor keeps its "*".
    ide.Answer("Save file: main.c", IDCANCEL);
    ide.Finish();
    EXPECT_EQ(ScriptPrograms(ide), (StringList{"qcn16", "qlnk"}));
    EXPECT_EQ(editors.Tabs(), StringList{"main.c *"});
}

TEST(Make, AGroupAndAFileAreMadeFromTheTree) {
    Ide ide;
    ide.Start(ide.CopySample());
    const Tree files{ide};
    // Finish comes before the script is read, since the command has to run to its end first.
    const auto commandsAfter = [&](const ItemPath& item, int command) {
        files.Choose(item, command);
        ide.Finish();
        return ScriptCommands(ide);
    };
    const ItemPath drivers{"Source Files", "Drivers"};

    const StringList made = commandsAfter(drivers, IDT_GROUP_MAKE);
    // One command for the files of Drivers itself and one for its subgroup Serial, which comes
    // last. There is no link in the make of a group.
    ASSERT_EQ(made.size(), 2u);
    EXPECT_TRUE(made.back().ends_with("uart.c\""));
    // All is up to date now, so the script has no commands. Compile, below, runs on a file
    // regardless.
    EXPECT_EQ(commandsAfter(drivers, IDT_GROUP_MAKE), StringList{});
    EXPECT_EQ(commandsAfter({"Source Files", "Drivers", "Serial", "uart.c"}, IDT_COMPILE),
              StringList{made.back()});
}

TEST(Make, ACommandWithNothingToRunLeavesTheErrorsAsTheyAre) {
    Ide ide;
    ide.Start(ide.CopySample());
    ide.Run(IDM_BUILD);
    // Leaves one error in the status bar, which the commands below must not wipe out.
    ide.Write("src\\main.c", "#error wrong\n");
    ide.Run(IDM_MAKE);
    const std::string errors = " 1 Error(s), 0 Warnings(s) ";
    ASSERT_EQ(ide.Status(StatusPart::Errors), errors);

    Tree{ide}.Choose({"Source Files", "Drivers"}, IDT_GROUP_MAKE);
    // The Drivers group was built above and main.c is not in it, so there is nothing to do.
    ide.Finish();
    EXPECT_EQ(ScriptCommands(ide), StringList{});
    EXPECT_EQ(ide.Status(StatusPart::Errors), errors);

    Editors{ide}.Open("inc\\config.h");
    ide.Begin(IDM_COMPILE_FILE);
    ide.Answer("Can't Compile ");
    ide.Finish();
    EXPECT_EQ(ScriptCommands(ide), StringList{});
    EXPECT_EQ(ide.Status(StatusPart::Errors), errors);
}

// The editor's kind decides what Compile does; in the tree, the tool that the project gives the file.
TEST(Make, CompileRunsOnASourceEditorAndOnAFileThatTheProjectGivesATool) {
    Ide ide;
    ide.Write("boot.src", "");
    ide.Write("config.h", "");
    // The section FILE2OPTS belongs to the file numbered 2, so boot.src gets the assembler, which
    // its extension would not tell. The header is listed as a file of the project but has no tool.
    const std::string project = WriteSmallProject(
        ide, "[Files]\n1=main.c\n2=boot.src\n3=config.h\n[FILE2OPTS]\nTOOL=N16 Assembler\n");
    const Editors editors{ide};
    const auto refusesTheHeader = [&] {
        editors.Open("config.h");
        for (const int command : {IDM_COMPILE, IDM_COMPILE_ALIAS, IDM_COMPILE_FILE}) {
            ide.Begin(command);
            ide.Answer("Can't Compile ");
            ide.Finish();
        }
        // Holds at both calls, because no command before them gets so far as to write a script.
        EXPECT_FALSE(ide.Exists(".Vurl_Temp\\VURLBLD.BAT"));
    };
    ide.Start();
    refusesTheHeader();

    ide.Begin(IDM_LOAD_PROJECT);
    ide.ChooseFile("Open Project", project);
    ide.Finish();
    // The project makes no difference here, even though it lists the header as its third file.
    refusesTheHeader();
    EXPECT_TRUE(ide.IsButtonEnabled(IDM_COMPILE));
    Tree{ide}.Choose({"Source Files", "boot.src"}, IDT_COMPILE);
    ide.Finish();
    EXPECT_EQ(ScriptCommands(ide), StringList{"qan16 -xx \"boot.src\""});
}

TEST(Make, ALinkTemplateThatCannotBePreprocessedStopsTheLink) {
    Ide ide;
    ide.Start(ide.CopySample());
    ide.Run(IDM_MAKE);
    const std::string linkFile = ide.Read("thermostat.lkf");
    // Without the preprocessed file the template has to be processed again, and the #if without an
    // #endif written next makes that fail.
    ASSERT_TRUE(RemoveFile(ide.Path(".Vurl_Temp\\thermostat__lkf__.p")));
    ide.Write(".Vurl_Temp\\thermostat__lkf__.tmp", "#if 1\n");

    ide.Begin(IDM_MAKE);
    ide.Answer("thermostat.lkf");
    ide.Finish();
    EXPECT_EQ(ScriptCommands(ide), StringList{});
    // The link file of the last good make must not be lost to the failed attempt.
    EXPECT_EQ(ide.Read("thermostat.lkf"), linkFile);
}

TEST(Make, CancelEndsASilentDriverAndKeepsWhatWasCompiled) {
    Ide ide;
    ide.Write("second.c", "");
    ide.Write("third.c", "");
    // An object from before, so that its absence at the end shows that the cancelled build has
    // deleted it.
    ide.Write("third.o", "");
    ide.Start(WriteSmallProject(ide, CatStrings(kThreeFiles, "[N16 C Compiler]\nCmd=trouble drive\n")));

    ide.Begin(IDM_REBUILD_ALL);
    const DialogWindow progress = ide.Dialog("Build Project");
    // The first two files are done by then, and the driver hangs on the third.
    ide.WaitFor("the third file", [&] { return progress.Item(IDC_PROGRESS_FILE).Text() == "third.c"; });
    EXPECT_EQ(progress.Item(IDC_PROGRESS_ACTION).Text(), "Compiling");
    // Neither may get through.
    PostMessageA(ide.MainWindow(), WM_COMMAND, IDM_CLOSE_PROJECT, 0);
    SendMessageA(ide.MainWindow(), WM_CLOSE, 0, 0);
    CancelHangingTool(ide, "Build Project", "BUILD Aborted");

    EXPECT_EQ(StateOf(ide, "second.c"), TreeItemKind::File);
    EXPECT_EQ(StateOf(ide, "third.c"), TreeItemKind::MarkedFile);
    EXPECT_TRUE(ide.Exists("second.o"));
    EXPECT_FALSE(ide.Exists("third.o")) << "half written, it would pass for up to date by its time";
    EXPECT_EQ(ScriptPrograms(ide), StringList{"trouble"});
    EXPECT_EQ(ide.Status(StatusPart::Errors), "");
}

TEST(Make, AClickOnCancelEndsASilentToolAtOnce) {
    Ide ide;
    ide.Start(WriteSmallProject(ide, "[N16 C Compiler]\nCmd=trouble hang\n"));
    ide.Begin(IDM_BUILD);
    const DialogWindow progress = ide.Dialog("Build Project");
    ide.WaitFor("the tool to hang", [&] { return ide.Exists("child.id"); });
    // Opened before the click, because a process that has ended can no longer be found by its
    // number.
    const UniqueHandle child{OpenProcess(SYNCHRONIZE, FALSE, std::stoul(ide.Read("child.id")))};
    ASSERT_TRUE(child);

    const ULONGLONG clicked = GetTickCount64();
    progress.PressWithMouse(IDC_PROGRESS_CANCEL);
    // The ten seconds bound the wait in case the child is not ended; the time that is allowed is
    // checked below.
    EXPECT_EQ(WaitForSingleObject(child.get(), 10'000), WAIT_OBJECT_0);
    ide.Answer("BUILD Aborted");
    // Far above what it takes, so that a loaded machine passes, and far below a wake that is missed.
    EXPECT_LT(GetTickCount64() - clicked, 1000u);
    ide.Finish();
    EXPECT_EQ(ide.Status(StatusPart::Errors), "");
}

TEST(Make, ACancelledCompileFileLeavesTheFileMarked) {
    Ide ide;
    const std::string project = WriteSmallProject(ide, "[N16 C Compiler]\nCmd=trouble hang\n");
    // With an object at hand the file counts as up to date, so the mark set below comes from the
    // command and not from a missing object.
    ide.Write("main.o", "");
    ide.Start(project);
    const Tree files{ide};
    const ItemPath main{"Source Files", "main.c"};
    ASSERT_EQ(StateOf(ide, "main.c"), TreeItemKind::File);

    files.Choose(main, IDT_MARK);
    ide.Finish();
    files.Choose(main, IDT_COMPILE);
    // A single compile reports under "Status", while the make further down has a dialog and a
    // warning of its own.
    CancelHangingTool(ide, "Status", "Command Aborted");
    EXPECT_EQ(ide.Status(StatusPart::Errors), "");

    // The file is still marked, so the make starts the same tool again, and the second cancel must
    // leave the mark as well.
    ide.Begin(IDM_MAKE);
    CancelHangingTool(ide, "Make", "BUILD Aborted");
    EXPECT_EQ(ScriptPrograms(ide), StringList{"trouble"});
    EXPECT_EQ(StateOf(ide, "main.c"), TreeItemKind::MarkedFile);
}

TEST(Make, AnObjectBesideItsSourceIsLeftAlone) {
    Ide ide;
    // This source lies in the object directory itself, so its object belongs beside it.
    ide.Write("obj\\start.s", "");
    ide.Start(
        WriteSmallProject(ide, "[Project]\nVURLREV=4\nObjDir=obj\n[Files]\n1=main.c\n2=obj\\start.s\n"));
    ide.Run(IDM_REBUILD_ALL);
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");
    EXPECT_TRUE(ide.Exists("obj\\start.o")) << "it is beside its source, too";

    // One that the user has made by hand, say.
    const std::string object = ide.Read("obj\\main.o");
    // The same name as the real object in obj, but beside main.c. Rebuilding must neither delete
    // nor overwrite it.
    ide.Write("main.o", object);
    ide.Run(IDM_REBUILD_ALL);
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");
    EXPECT_TRUE(ide.Exists("obj\\main.o"));
    EXPECT_EQ(ide.Read("main.o"), object);
}

TEST(Make, GoingOnAfterErrorsLeavesTheFailedFileMarked) {
    Ide ide;
    ide.Write("second.c", "#error wrong\n");
    // Both files have objects already, so whether they are marked must follow from the failed
    // build and not from an absent object.
    ide.Write("second.o", "");
    ide.Write("third.c", "");
    ide.Write("third.o", "");
    ide.Start(WriteSmallProject(ide, kThreeFiles));

    ide.Run(IDM_REBUILD_ALL);
    EXPECT_EQ(StateOf(ide, "main.c"), TreeItemKind::File);
    // The build has stopped at second.c and never came to this file.
    EXPECT_EQ(StateOf(ide, "third.c"), TreeItemKind::MarkedFile);

    ide.Run(IDM_DO_NOT_STOP_ON_ERRORS);
    ide.Run(IDM_MAKE);
    // The make takes up the two marked files and leaves out main.c, which has been compiled. With
    // the switch on, third.c is compiled in spite of the error before it.
    EXPECT_EQ(ScriptCommands(ide), StringList{R"(qcn16 -wc "second.c" "third.c")"});
    EXPECT_EQ(StateOf(ide, "second.c"), TreeItemKind::MarkedFile);
    EXPECT_EQ(StateOf(ide, "third.c"), TreeItemKind::File);
    EXPECT_EQ(ide.Status(StatusPart::Errors), " 1 Error(s), 0 Warnings(s) ");
}

TEST(Make, AFailureWithoutADiagnosticStillBarsTheLink) {
    Ide ide;
    ide.Write("start.s", "");
    ide.Start(WriteSmallProject(ide, "[Files]\n1=main.c\n2=start.s\n[N16 Assembler]\nCmd=trouble crash\n"));
    ide.Run(IDM_DO_NOT_STOP_ON_ERRORS);
    ide.Run(IDM_AUTO_ERRORS);
    AbsentProgram trouble{ide, "trouble"};
    ASSERT_TRUE(trouble.IsAway());

    // Nothing to count and nothing to offer: the message is all there is.
    ide.Begin(IDM_MAKE);
    ide.Answer("Create process: trouble crash \"start.s\" failed. Check your compiler installation.");
    ide.Finish();
    // The assembler could not be started and main.c was still compiled, as errors do not stop this
    // build, but there is no qlnk: the link must not follow.
    EXPECT_EQ(ScriptPrograms(ide), (StringList{"trouble", "qcn16"}));
    EXPECT_FALSE(ide.Exists("small.n16"));
    EXPECT_FALSE(ide.FindChild("ERRWIN"));
    EXPECT_EQ(ide.Status(StatusPart::Errors), "");

    trouble.PutBack();
    ASSERT_FALSE(trouble.IsAway());
    ide.Begin(IDM_MAKE);
    ide.Answer(" 1 Error(s), 0 Warnings(s) \n\nDo you Want to Display Errors ?", IDYES);
    ide.Finish();
    // main.c is up to date by now, so the assembler is the only program to run.
    EXPECT_EQ(ScriptPrograms(ide), StringList{"trouble"});
    EXPECT_EQ(ide.Status(StatusPart::Errors), " 1 Error(s), 0 Warnings(s) ");
    // The tool dies without writing anything. The line about its exit code is the IDE's, and it is
    // what the count of one error comes from.
    EXPECT_EQ(ide.Read(kErrorFile), "trouble execution failed (exit code 0xC0000005)\r\n");
    EXPECT_TRUE(ide.FindChild("ERRWIN"));
    EXPECT_FALSE(ide.Exists("small.n16"));
}

TEST(Make, ABatchLongerThanACommandLineIsCompiledWhole) {
    Ide ide;
    // Long names fill the command line quickly: with quotes and a blank each of the 299 files
    // takes 126 to 128 characters, over 38,000 in all, where Windows allows 32,767 for a process.
    const auto name = [](int number) { return CatStrings(std::string(120, 'x'), number); };
    std::string files = "[Files]\n1=main.c\n";
    for (int number = 2; number <= 300; ++number) {
        ide.Write(name(number) + ".c", "");
        files += CatStrings(number, '=', name(number), ".c\n");
    }
    ide.Start(WriteSmallProject(ide, files));
    ide.Run(IDM_MAKE);
    // Two runs of the compiler suffice, and the 300 objects show that no file was dropped between
    // them.
    EXPECT_EQ(ScriptPrograms(ide), (StringList{"qcn16", "qcn16", "qlnk"}));
    EXPECT_EQ(ListDirectory(ide.Path(""), "*.o").size(), 300u);
}

TEST(Make, AGeneratedFileThatCannotBeWrittenStopsTheBuild) {
    Ide ide;
    ide.Start(
        WriteSmallProject(ide, "[Project]\nVURLREV=4\nIncPath=a;b;c;d;e;f;g;h;i;j;k\n[Groups]\n1=Io\n"));
    // The link command is in the script before its group files are written.
    const struct {
        const char* file;
        const char* message;
        // An empty list is something else than nothing: the script is there but holds no command.
        std::optional<StringList> programs;  // nothing where there is no script
    } cases[] = {
        // Its lines would be counted again as this build's.
        {".Vurl_Temp\\VURL.ERR", "Can't Access File: .Vurl_Temp\\VURL.ERR in Project directory. ",
         std::nullopt},
        {".Vurl_Temp\\VURLBLD.BAT", "Can't Access File: .Vurl_Temp\\VURLBLD.BAT in Project directory. ",
         std::nullopt},
        {".Vurl_Temp\\paths.inc", "Can't Open Include List file: .Vurl_Temp\\paths.inc", StringList{}},
        {".Vurl_Groups\\Io.grp", "Can't Create Group file for Group: Io Coammand .Vurl_Groups\\Io.grp",
         StringList{"qcn16", "qlnk"}},
    };
    for (const auto& [file, message, programs] : cases) {
        // A directory of that name cannot be opened as a file for writing. The first round also
        // creates .Vurl_Temp on the way.
        ASSERT_TRUE(MakeDirectoryPath(ide.Path(file)));
        ide.Begin(IDM_MAKE);
        ide.Answer(message);
        ide.Finish();
        if (programs) {
            EXPECT_EQ(ScriptPrograms(ide), *programs) << file;
        }
        EXPECT_FALSE(ide.Exists("small.n16")) << file;
        // Clears the way, so that the next round fails at its own file and not at this one. The
        // make after the loop shows that no obstacle is left.
        RemoveDirectoryA(ide.Path(file).c_str());
    }
    ide.Run(IDM_MAKE);
    EXPECT_TRUE(ide.Exists("small.n16"));
}

TEST(Make, ALinkerInputThatCannotBeWrittenStopsTheBuild) {
    Ide ide;
    ide.Start(ide.CopySample());
    // The object list is written before anything is compiled, the link file just before the link.
    const struct {
        const char* file;
        size_t commands;
    } cases[] = {{"thermostat.obl", 0}, {"thermostat.lkf", 6}};
    // With the link file blocked, six of the sample's seven commands are in the script: all but
    // the link.
    for (const auto& [file, commands] : cases) {
        ASSERT_TRUE(RemoveFile(ide.Path(file)) && MakeDirectoryPath(ide.Path(file)));
        ide.Begin(IDM_REBUILD_ALL);
        ide.Answer(CatStrings("Can't write ", file));
        ide.Finish();
        EXPECT_EQ(ScriptCommands(ide).size(), commands) << file;
        EXPECT_FALSE(ide.Exists("thermostat.n16")) << file;
        RemoveDirectoryA(ide.Path(file).c_str());
    }
}

TEST(Make, CompileFileAndTheLinkCommandRunByThemselves) {
    Ide ide;
    ide.Start(WriteSmallProject(ide));
    ide.Begin(IDM_COMPILE_FILE);
    // No editor is open yet, so there is no file that the command could mean.
    ide.Answer("No File to Compile");

    ide.Run(IDM_LINK);
    EXPECT_EQ(ide.Status(StatusPart::Errors), " 1 Error(s), 0 Warnings(s) ") << "main.o is missing";

    Editors{ide}.Open("main.c");
    ide.Run(IDM_COMPILE_FILE);
    EXPECT_EQ(ScriptCommands(ide), StringList{"qcn16 \"main.c\""});
    EXPECT_EQ(StateOf(ide, "main.c"), TreeItemKind::File);
    // The same command that failed above now finds main.o, which the compile has just made.
    ide.Run(IDM_LINK);
    EXPECT_TRUE(ide.Exists("small.n16"));
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");

    RemoveFile(ide.InstallPath("qlnk.exe"));
    ide.Begin(IDM_LINK);
    ide.Answer("Create process: qlnk ");
    ide.Finish();
    // A linker that could not start leaves no errors to count, and "No Errors" would claim a
    // success.
    EXPECT_EQ(ide.Status(StatusPart::Errors), "");
}

TEST(Make, WithoutAProjectNothingIsCompiledAndTheLinkerLacksItsCommandFile) {
    Ide ide;
    ide.Write("main.c", "");
    ide.Start();
    // A file would be added to a project that is never saved, and then built by itself.
    Editors{ide}.Open("main.c");
    ide.Begin(IDM_ADD_TO_PROJECT);
    ide.Answer("No Current Project");
    ide.Begin(IDM_MAKE);
    // Without a project nobody has made .Vurl_Temp, so the script cannot be written. The next step
    // makes the directory by hand to get past this point.
    ide.Answer("Can't Access File: .Vurl_Temp\\VURLBLD.BAT in Project directory. ");
    ide.Finish();

    ASSERT_TRUE(MakeDirectoryPath(ide.Path(".Vurl_Temp")));
    ide.Begin(IDM_BUILD);
    ide.Answer("Missing Command file for Linker ");
    ide.Finish();
    // The script is there but empty: main.c, open in an editor, must not have been compiled.
    EXPECT_EQ(ScriptCommands(ide), StringList{});
    EXPECT_EQ(ide.Status(StatusPart::Errors), "");

    // The single link command asks where the build gave up. No leaves the status empty, and Yes
    // skips the link and counts as a success.
    ide.Begin(IDM_LINK);
    ide.Answer("Missing Command file for Linker  Skip ?? ", IDNO);
    ide.Finish();
    EXPECT_EQ(ide.Status(StatusPart::Errors), "");
    ide.Begin(IDM_LINK);
    ide.Answer("Missing Command file for Linker  Skip ?? ", IDYES);
    ide.Finish();
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");
}

TEST(Make, ALibraryIsBuiltByTheLibrarian) {
    Ide ide;
    ide.Start(WriteSmallProject(
        ide, "[Project]\nType=LIBRARY\nVURLREV=4\nExecName=small.lib\n[Librarian]\nCreate=YES\n"));
    // One that cannot start is reported as one that failed, though it has left nothing to count.
    ide.Run(IDM_AUTO_ERRORS);
    AbsentProgram librarian{ide, "qlib"};
    ASSERT_TRUE(librarian.IsAway());
    ide.Begin(IDM_MAKE);
    ide.Answer("Create process: qlib ");
    ide.Answer("Librarian Failed !!!!!! ");
    // Answer returns the whole message, which shows that no number stands between "Errors:" and
    // the question.
    EXPECT_EQ(ide.Answer("Display Errors", IDNO), "Errors: \n\nDo you Want to Display Errors ?");
    ide.Finish();
    EXPECT_EQ(Editors{ide}.ActiveTab(), "Librarion Errors (read only)");
    librarian.PutBack();
    ASSERT_FALSE(librarian.IsAway());
    // Turns automatic errors on again, so that the failure further down opens its editor without a
    // question.
    ide.Run(IDM_AUTO_ERRORS);

    ide.Run(IDM_MAKE);
    EXPECT_EQ(ScriptCommands(ide).back(), R"(qlib -em -c -e -i .Vurl_Temp\filelist.dat "small.lib")");
    EXPECT_TRUE(ide.Exists("small.lib"));

    RemoveFile(ide.Path("small.lib"));
    // This time the librarian starts but cannot write its output.
    ASSERT_TRUE(MakeDirectoryPath(ide.Path("small.lib")));
    ide.Begin(IDM_MAKE);
    ide.Answer("Librarian Failed !!!!!! ");
    ide.Finish();
    EXPECT_EQ(Editors{ide}.ActiveTab(), "Librarion Errors (read only)");

    // Has to go before the last check, which takes the absence of small.lib as proof that nothing
    // was built.
    RemoveDirectoryA(ide.Path("small.lib").c_str());
    const std::string list = ide.Path(".Vurl_Temp\\filelist.dat");
    ASSERT_TRUE(RemoveFile(list) && MakeDirectoryPath(list));
    ide.Begin(IDM_MAKE);
    ide.Answer("Can't Access File: .Vurl_Temp\\filelist.dat");
    ide.Finish();
    EXPECT_EQ(ScriptCommands(ide), StringList{});
    EXPECT_FALSE(ide.Exists("small.lib"));
}

}  // namespace
}  // namespace vurl::test
