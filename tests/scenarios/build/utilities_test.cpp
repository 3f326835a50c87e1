/*
 * Builds a small project whose extra steps are real utilities or the trouble tool, and checks
 * which programs run, in what order, and what the IDE then shows. Step writes the project section
 * that switches a step on, and the script left by a run tells which commands were issued. The
 * tests cover whole builds, failing and cancelled steps, and single utilities started from the
 * tree.
 */
#include <gtest/gtest.h>

#include "base/win/files.h"
#include "tests/scenarios/build/build_support.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

// Step("Qhex") yields a [Builder.Qhex] section with Exec=YES and an empty Cmd. An empty command
// still runs the step's usual program, as the first test expects: qhex for Qhex, qvdwarf for
// QvDwf.
std::string Step(std::string_view name, std::string_view command = "") {
    return CatStrings("[Builder.", name, "]\nExec=YES\nCmd=", command, '\n');
}

TEST(Utilities, ABuildRunsThemAndTheFiltersInOrderAndAMakeDoesNot) {
    Ide ide;
    // The sections are written in the reverse of the order expected below, so the order of the run
    // cannot simply be that of the file.
    ide.Start(WriteSmallProject(
        ide, CatStrings(Step("User2", "trouble post2"), Step("User1", "trouble post1"), Step("QvDwf"),
                        Step("Qv695"), Step("Qprd", "qprd"), Step("Qlabs"), Step("Qhex"), Step("Qobj"),
                        Step("PreUser2", "trouble pre2"), Step("PreUser1", "trouble pre1"))));
    ide.Run(IDM_MAKE);
    EXPECT_EQ(ScriptPrograms(ide), (StringList{"qcn16", "qlnk"}));

    ide.Run(IDM_BUILD);
    StringList commands = ScriptCommands(ide);
    // Cuts the link command down to "qlnk", since its arguments do not matter here. No qcn16 is
    // expected before it, as the make above has already compiled the source.
    commands.at(2).resize(4);
    EXPECT_EQ(commands, (StringList{"trouble pre1", "trouble pre2", "qlnk",
                                    R"(qobj -o .Vurl_Temp\QOBJ.TMP  "small.n16")",
                                    R"(qhex -o .Vurl_Temp\QHEX.TMP "small.n16")", R"(qlabs "small.n16")",
                                    R"(qprd -o .Vurl_Temp\QPRD.TMP "small.n16")", R"(qv695 "small.n16")",
                                    R"(qvdwarf "small.n16")", "trouble post1", "trouble post2"}));
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");

    // After a second build there must still be three reports open, not six.
    ide.Run(IDM_BUILD);
    EXPECT_EQ(Editors{ide}.Tabs(),
              (StringList{"Debug->Info (read only)", "Hex-Records (read only)", "Object-Info (read only)"}));
}

// A utility that ends well without writing its report must not show an earlier run's as its own.
TEST(Utilities, AReportOfAnEarlierRunIsNotShownAsThisOnes) {
    Ide ide;
    // Without a mode, trouble writes nothing and returns 0, so both steps succeed and the texts
    // planted below are all that could be shown.
    ide.Start(WriteSmallProject(ide, CatStrings(Step("Qobj", "trouble"), Step("Qprd", "trouble"))));
    ide.Write(".Vurl_Temp\\QOBJ.TMP", "an earlier inspection");
    ide.Write(".Vurl_Temp\\QPRD.TMP", "an earlier examination");
    ide.Run(IDM_BUILD);
    EXPECT_EQ(ScriptPrograms(ide), (StringList{"qcn16", "qlnk", "trouble", "trouble"}));
    EXPECT_EQ(Editors{ide}.Tabs(), StringList{});
    EXPECT_FALSE(ide.Exists(".Vurl_Temp\\QOBJ.TMP"));
    EXPECT_FALSE(ide.Exists(".Vurl_Temp\\QPRD.TMP"));
}

// "trouble flood" leaves its last line open: the next tool's first line must still begin a line.
TEST(Utilities, WhatAToolWritesBeginsALineOfItsOwn) {
    Ide ide;
    ide.Start(WriteSmallProject(
        ide, CatStrings(Step("PreUser2", "trouble complain 1"), Step("PreUser1", "trouble flood 1"))));
    ide.Run(IDM_BUILD);
    // "flood 1" sends "0" to standard output and "end" to standard error, and the file begins with
    // the latter. PreUser1 runs before PreUser2 although it is written second.
    EXPECT_TRUE(ide.Read(kErrorFile).starts_with("end\r\n#error trouble main.c:1 number 0"));
    EXPECT_EQ(ide.Status(StatusPart::Errors), " 1 Error(s), 0 Warnings(s) ");
    EXPECT_EQ(Editors{ide}.ActiveTab(), "main.c");
}

TEST(Utilities, AFailedOrCancelledStepEndsTheBuild) {
    Ide ide;
    ide.Start(WriteSmallProject(ide, CatStrings(Step("Qlabs"), Step("Qv695"), Step("User1", "trouble hang"),
                                                Step("User2", "trouble"))));
    ide.Begin(IDM_BUILD);
    CancelHangingTool(ide, "Build Project", "User Filter Aborted");
    EXPECT_EQ(ScriptCommands(ide).back(), "trouble hang");
    EXPECT_EQ(ide.Status(StatusPart::Errors), "");

    // With its program gone, the step cannot start. It is still the last entry in the script, so
    // User1 after it was not reached.
    RemoveFile(ide.InstallPath("qv695.exe"));
    ide.Begin(IDM_BUILD);
    ide.Answer("Create process: qv695 ");
    ide.Finish();
    EXPECT_EQ(ScriptPrograms(ide).back(), "qv695");
    EXPECT_EQ(ide.Status(StatusPart::Errors), "");
}

TEST(Utilities, OneRunsOnAFileOfTheTree) {
    Ide ide;
    ide.Start(WriteSmallProject(ide));
    ide.Run(IDM_MAKE);
    const Tree files{ide};
    const Editors editors{ide};

    files.Choose({"small.n16"}, IDT_HEX_RECORDS);
    ide.Finish();
    EXPECT_EQ(editors.ActiveTab(), "Hex-Records (read only)");
    EXPECT_TRUE(Contains(editors.Text(), "small.n16"));

    // Overwriting the linked program makes the real inspector fail. The tab count of one at the
    // end shows that no report was added for it.
    ide.Write("small.n16", "damaged");
    files.Choose({"small.n16"}, IDT_INSPECT_OBJECT);
    ide.Answer("File Inspection failed for: small.n16");
    ide.Finish();
    EXPECT_EQ(ide.Status(StatusPart::Errors), " 1 Error(s), 0 Warnings(s) ");
    EXPECT_EQ(editors.Tabs().size(), 1u);
}

TEST(Utilities, OneThatHangsOnAFileCanBeCancelled) {
    Ide ide;
    ide.Start(WriteSmallProject(ide, Step("Qobj", "trouble hang")));
    // A make leaves the steps out, so the hanging command does not hold it up and first runs when
    // chosen from the tree.
    ide.Run(IDM_MAKE);
    Tree{ide}.Choose({"small.n16"}, IDT_INSPECT_OBJECT);
    CancelHangingTool(ide, "Status", "Command Aborted");
    EXPECT_EQ(ide.Status(StatusPart::Errors), "");
}

TEST(Utilities, WithoutAnOutputFileTheyAreLeftOut) {
    Ide ide;
    ide.Start(WriteSmallProject(ide, "[Project]\nVURLREV=4\n" + Step("Qhex")));
    ide.Begin(IDM_BUILD);
    ide.Answer("Can't Execute Utilities. Exec File Not Specified");
    ide.Finish();
    EXPECT_EQ(ScriptPrograms(ide), (StringList{"qcn16", "qlnk"}));
}

}  // namespace
}  // namespace vurl::test
