/*
 * Checks the calls that compile and assemble a project's files: how files are gathered into
 * batches, what each command line holds, and when the assembler is run through the compiler
 * driver. A ToolCall has three texts: the command that runs, the one shown to the user, and the
 * one recorded for a script, and they may differ. The fixture's helpers add files with a tool and
 * batch them, so most tests set up a project and compare whole lines.
 */
#include "build/source_commands.h"

#include <gtest/gtest.h>

#include "build/tools/driver_options.h"
#include "build/tools/installed_tools.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

class SourceCommands : public testing::Test {
protected:
    SourceCommands() { InstallSampleTools(); }

    ProjectFile& Add(std::string path, ProjectGroup* group = nullptr) {
        ProjectFile& file = InsertProjectFile(project, group, std::move(path));
        // The tool is chosen from the file's name; a test that wants another one sets it
        // afterwards.
        file.tool = ToolForName(file.path);
        return file;
    }

    std::vector<CompileBatch> Batches(bool keepGoing = false) {
        // The two numbers come back in the command as -wa77 and -wb1224, which makes them easy to
        // find there.
        return BatchSameCompiles(project, AllFiles(project), {keepGoing, 77, 1224});
    }

    StringList ScriptLines() {
        StringList lines;
        for (const CompileBatch& batch : Batches()) lines.push_back(batch.call.recorded);
        return lines;
    }

    ProjectRecord project;
};

TEST_F(SourceCommands, ACompileHasEveryPieceInOrder) {
    ToolDefinition& compiler = CompilerList().front();
    compiler.optionString = "cc +debug";
    compiler.userFlags = "-pp";
    compiler.extensions = ".c;.cc";
    project.listingDirectory = "c:\\";
    project.objectDirectory = "my obj\\";
    project.includePath = "inc;;c:\\";
    project.defines = {"A", "B=2"};
    Add("src\\a b.c");

    const ToolCall call = Batches(true).at(0).call;
    // "my obj\" loses its closing backslash, while the root "c:\" has it doubled to protect the
    // quote. The empty include entry is left out.
    const std::string tail = R"( -cl"c:\\" -co"my obj" -i"inc" -i"c:\\" -dA -dB=2 "src\a b.c")";
    EXPECT_EQ(call.command, "cc +debug -pp -wc -ec -wa77 -wb1224" + tail);
    EXPECT_EQ(call.shown, call.command);
    // The recorded line lacks -wa and -wb, whose numbers belong to the single run.
    EXPECT_EQ(call.recorded, "cc +debug -pp -wc -ec" + tail);
}

TEST_F(SourceCommands, OnlyFilesOfOneGroupWithEqualSettingsShareACall) {
    CompilerList().front().userFlags = "-tool";
    project.defines = {"P"};
    ProjectGroup& group = InsertGroupSorted(project, nullptr, "g");
    // Defines replace those of the level above and aren't added to them: files of the group get G
    // without P, and b.c gets B without P.
    group.defines = {"G"};
    group.overrides[0].optionString = "cc +g";
    group.overrides[0].userFlags = "-group";
    Add("g1.c", &group);
    // Its own defines equal the group's, so it still shares the call of g1.c.
    Add("g2.c", &group).defines = {"G"};
    Add("g3.c", &group).command = "cc +own";
    // A group inside another takes nothing from it: sub.c is built with the project's and the
    // tool's settings. It still gets a call of its own, though its line starts like that of a.c.
    Add("sub.c", &InsertGroupSorted(project, &group, "sub"));
    Add("a.c");
    Add("b.c").defines = {"B"};
    Add("c.c");
    Add("d.c").command = "cc";  // the tool's, but without the tool's flags

    EXPECT_EQ(ScriptLines(), (StringList{
                                 R"(cc +g -group -dG "g1.c" "g2.c")",
                                 R"(cc +own -dG "g3.c")",
                                 R"(cc -tool -dP "sub.c")",
                                 R"(cc -tool -dP "a.c" "c.c")",
                                 R"(cc -tool -dB "b.c")",
                                 R"(cc -dP "d.c")",
                             }));
}

TEST_F(SourceCommands, ABatchIsSplitAtTheLimitOfACommandLine) {
    // Each name has 95 characters, 98 with its quotes and a blank. 700 of them make 68'600, too
    // many for two calls of less than 32'767, so three are needed.
    for (int n = 100; n < 800; ++n) Add(CatStrings(std::string(90, 'x'), n, ".c"));
    const auto batches = Batches();
    ASSERT_EQ(batches.size(), 3u);
    std::vector<ProjectFile*> compiled;
    for (const CompileBatch& batch : batches) {
        EXPECT_LT(batch.call.command.size(), 32767u);
        EXPECT_TRUE(batch.call.command.starts_with("cc -wa77 -wb1224 \"" + batch.files.front()->path));
        EXPECT_TRUE(batch.call.command.ends_with(batch.files.back()->path + '"'));
        compiled.insert(compiled.end(), batch.files.begin(), batch.files.end());
    }
    // Put end to end, the batches give the project's files in order, with none lost or repeated.
    EXPECT_EQ(compiled, AllFiles(project));
}

TEST_F(SourceCommands, MoreThanTenIncludeEntriesGoThroughTheListFile) {
    Add("a.c");
    project.includePath = "0;1;2;3;4;5;6;7;8;9";
    EXPECT_FALSE(IncludeListText(project.includePath));

    // Eleven entries, one of them empty: it counts towards the limit but gets no line in the list
    // file. In that file the backslash of "x\" isn't doubled.
    project.includePath = "0;1;2;3;4;;6;7;8;9;x\\";
    EXPECT_EQ(ScriptLines().at(0), R"(cc -i.Vurl_Temp\paths.inc  "a.c")");
    EXPECT_EQ(IncludeListText(project.includePath),
              "\"0\"\n\"1\"\n\"2\"\n\"3\"\n\"4\"\n\"6\"\n\"7\"\n\"8\"\n\"9\"\n\"x\\\"\n");
}

TEST_F(SourceCommands, TheAssemblerRunsThroughTheDriverWhenItMust) {
    AssemblerList().front().optionString = "as -v -l";
    project.includePath = "my -inc";
    project.defines = {"LOW=-1"};
    // The file name, the include path and the define hold hyphens of their own, which must survive
    // when -v is rewritten as -av for the driver.
    ProjectFile& file = Add("my-file.s");
    const std::string direct = R"(as -v -l -i"my -inc" -dLOW=-1 "my-file.s")";
    EXPECT_EQ(AssembleCall(project, file).command, direct);

    project.assemblerPreprocess = true;
    const ToolCall call = AssembleCall(project, file);
    EXPECT_EQ(call.command, R"(cc -ep -av -l -i"my -inc" -dLOW=-1 "my-file.s")");
    EXPECT_EQ(call.recorded, call.command);
    // The user is shown the direct call although the driver is what runs.
    EXPECT_EQ(call.shown, direct);

    project.assemblerPreprocess = false;
    // An object directory is enough to need the driver, even without preprocessing.
    project.objectDirectory = "obj\\";
    EXPECT_TRUE(AssembleCall(project, file).command.starts_with(R"(cc -ep -co"obj" -av )"));
    // A command of the file's own is run as it stands, without the driver.
    file.command = "asx -v";
    EXPECT_TRUE(AssembleCall(project, file).command.starts_with("asx -v "));
}

TEST_F(SourceCommands, CompileFileUsesTheDefinesOfMake) {
    project.objectDirectory = "obj";
    project.includePath = "inc";
    project.defines = {"P"};
    ProjectGroup& group = InsertGroupSorted(project, nullptr, "g");
    group.defines = {"G"};

    // The group's G takes the place of the project's P, as in a batch.
    EXPECT_EQ(SingleFileCall(project, &Add("a.c", &group), "a.c")->command,
              R"(cc -co"obj" -i"inc" -dG "a.c")");
    EXPECT_EQ(SingleFileCall(project, nullptr, "b.c")->command, R"(cc -co"obj" -i"inc"  -dP "b.c")");
    AssemblerList().front().userFlags = "-x";
    // The assembler's flag -x is passed through the driver as -ax.
    EXPECT_EQ(SingleFileCall(project, nullptr, "b.s")->command, R"(cc -ep -co"obj" -i"inc" -ax -dP "b.s")");
    // No tool takes a .h file, so there is no call.
    EXPECT_FALSE(SingleFileCall(project, nullptr, "b.h"));
}

TEST_F(SourceCommands, CompileFileTakesTheToolThatTheProjectGivesAFile) {
    project.objectDirectory = "obj";
    ProjectFile& boot = InsertProjectFile(project, nullptr, "boot.src");
    // The name fits no tool and none was set, so there is nothing to run until the project gives
    // the file one.
    EXPECT_FALSE(SingleFileCall(project, &boot, "boot.src"));
    boot.tool = &AssemblerList().front();
    EXPECT_EQ(SingleFileCall(project, &boot, "boot.src")->command, R"(cc -ep -co"obj" "boot.src")");

    // A C name given to the assembler gets none of the driver's own options.
    project.objectDirectory.clear();
    CompilerList().front().extensions = ".c;.cc";
    ProjectFile& start = Add("start.c");
    start.tool = &AssemblerList().front();
    EXPECT_EQ(SingleFileCall(project, &start, "start.c")->command, R"(as "start.c")");
}

}  // namespace
}  // namespace vurl
