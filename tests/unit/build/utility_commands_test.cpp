/*
 * Checks the command line that MakeUtilityCall builds for each utility from a project's stored
 * settings. Expect makes the call and compares both the command and the temporary output path.
 * Where no output file is set, some utilities are sent to a file in .Vurl_Temp, whose path is
 * returned with the command; an output file of the project's own leaves that path empty.
 */
#include "build/utility_commands.h"

#include <gtest/gtest.h>

namespace vurl {
namespace {

class UtilityCommands : public testing::Test {
protected:
    // The target is appended here in quotes, and its name holds a blank, so each case also proves
    // the quoting. Leaving out temporaryOutput asserts that no temporary file is used.
    void Expect(Utility utility, const std::string& options, std::string_view temporaryOutput = "") {
        const UtilityCall call = MakeUtilityCall(utility, project, "my app.abc");
        EXPECT_EQ(call.command, options + " \"my app.abc\"");
        EXPECT_EQ(call.temporaryOutput, temporaryOutput) << options;
    }

    // Each test gets a fresh project, but within a test the settings stay from one call to the
    // next.
    ProjectRecord project;
};

TEST_F(UtilityCommands, WithoutSettings) {
    // The blank at the end belongs to the expected text: this command has two blanks before the
    // target, where the others have one.
    Expect(Utility::ObjInspector, R"(qobj -o .Vurl_Temp\QOBJ.TMP )", R"(.Vurl_Temp\QOBJ.TMP)");
    Expect(Utility::HexConverter, R"(qhex -o .Vurl_Temp\QHEX.TMP)", R"(.Vurl_Temp\QHEX.TMP)");
    Expect(Utility::AbsLister, "qlabs");
    Expect(Utility::DebugInfoExaminer, R"(qprd -o .Vurl_Temp\QPRD.TMP)", R"(.Vurl_Temp\QPRD.TMP)");
    Expect(Utility::Ieee695Converter, "qv695");
    Expect(Utility::DwarfConverter, "qvdwarf");
}

TEST_F(UtilityCommands, WithEverySetting) {
    project.qobj.commandLine = "qobj -n";
    project.qobj.outputFile = "o.txt";
    Expect(Utility::ObjInspector, R"(qobj -n -o "o.txt")");

    // These values are matched to the fields by position, so a field added or moved in the
    // settings shifts every later value.
    project.qhex.settings = {'i',     true,    PagingStyle::Promic, true, "0x10", "2", "_main", "16",
                             "rev 2", "o.hex", {".text", ".const"}};
    Expect(Utility::HexConverter,
           R"(qhex -a0x10 -fi -h -pp -s -b2 -e_main -m16 +h"rev 2" -n.text -n.const -o "o.hex")");

    project.qlabs.settings = {true, true, true, PagingStyle::Noral, ".ls", ".la", "lst"};
    Expect(Utility::AbsLister, R"(qlabs -a -v -l -pn -cl"lst" -r".ls" -s".la")");
    // A single trailing backslash would escape the closing quote.
    project.qlabs.settings = {.listingDirectory = "c:\\"};
    Expect(Utility::AbsLister, R"(qlabs -cl"c:\\")");
    project.qlabs.settings = {.listingDirectory = "out\\lst\\"};
    Expect(Utility::AbsLister, R"(qlabs -cl"out\lst\\")");
    project.qlabs.settings = {.paging = PagingStyle::Standard};
    Expect(Utility::AbsLister, "qlabs -p");

    project.qprd.settings = {"o.dbg", {"a.c", "b.c"}, {"main"}};
    Expect(Utility::DebugInfoExaminer, R"(qprd -fl"a.c" -fl"b.c" -fcmain -o "o.dbg")");

    // Logical paging is written as +page2 here, and physical paging as +page1 in the case below.
    project.qv695.settings = {true, true, PagingMode::Logical, true, true, true, "o.695"};
    Expect(Utility::Ieee695Converter, R"(qv695 -v +V4 +old +page2 +dpage -rb -o "o.695")");

    project.qvdwarf.settings = {PagingMode::Physical, true, true, true, true, true, "0x8000", "14", "o.elf"};
    Expect(Utility::DwarfConverter, R"(qvdwarf -v -loc +page1 -rb +dup -so -bp0x8000 -bs14 -o "o.elf")");
}

TEST_F(UtilityCommands, TheDebugExaminerIsNamedOnce) {
    project.qprd.settings = {.outputFile = "o"};
    // The stored options may or may not begin with the program's name, and may begin with a blank;
    // all three forms must give one name and one blank after it.
    for (const char* stored : {"qprd -s -r", "-s -r", " -s -r"}) {
        project.qprd.commandLine = stored;
        Expect(Utility::DebugInfoExaminer, R"(qprd -s -r -o "o")");
    }
}

}  // namespace
}  // namespace vurl
