/*
 * Runs the debugger commands through the application's windows and checks the command line,
 * working directory and lifetime of what starts. The debugger is the installation's qdebug.exe or
 * a copy of it, recognised by the title of its message box. That title is the same for any
 * instance, so the tests close the last box before they end; a leftover would be found by the next
 * search.
 */
#include "tests/scenarios/driver/screen.h"
#include "tests/scenarios/driver/tree.h"
#include "tests/scenarios/options/sample_project.h"

namespace vurl::test {
namespace {

using testing::HasSubstr;

// The stand-in shows its command line in a message box.
HWND WaitForDebugger(Ide& ide, HWND otherThan = nullptr) {
    HWND box = nullptr;
    // A caller that expects a restart passes the old box, and the search repeats until a
    // different, visible one turns up.
    ide.WaitFor("the debugger", [&] {
        box = FindWindowA(nullptr, "N16 Debugger (stand-in)");
        return box && box != otherThan && IsWindowVisible(box);
    });
    return box;
}

void CloseDebugger(Ide& ide, HWND box) {
    // Posting returns at once, so the wait below, not this call, tells when the window is gone.
    PostMessageA(box, WM_CLOSE, 0, 0);
    ide.WaitFor("the debugger to end", [box] { return !IsWindow(box); });
}

TEST_F(Options, ADebuggerIsLocatedStartedAndStartedAgain) {
    // The folder name has a blank, so the command line checked below must quote the program.
    const std::string program = ide.Path("my tools\\debug.exe");
    ide.Write(program, ide.Read(ide.InstallPath("qdebug.exe")));
    Start();
    EXPECT_FALSE(ide.IsButtonEnabled(IDM_DEBUGGER1));
    ide.Begin(IDM_DEBUGGER1_APPLICATION);
    ide.ChooseFile("Locate ", program);
    EXPECT_TRUE(IsModified());
    EXPECT_TRUE(ide.IsButtonEnabled(IDM_DEBUGGER1));
    EXPECT_TRUE((Tree{ide, ProjectView::Tools}.Has({"Debugger: *"})));
    Open(IDM_DEBUGGER1_OPTIONS, "Options").Type(IDC_OPTION_TEXT, "-sim").Close(IDC_SETTINGS_OK);
    ExpectSaved({{"Debug1", "Options", "-sim"}, {"Debug", "Options", ""}});

    // Taken before the start: the debugger runs in its own folder, and the application's current
    // directory must not follow it there.
    const std::string directory = CurrentDirectory();
    ide.Run(IDM_DEBUGGER1);
    const HWND first = WaitForDebugger(ide);
    const std::string started = LowerCase(DescribeMessageBox(first));
    EXPECT_THAT(started,
                HasSubstr(CatStrings('"', program, "\" -d -sim  -p\"", LowerCase(directory), "|inc|")));
    EXPECT_THAT(started, HasSubstr(ide.Path("thermostat.n16")));
    EXPECT_THAT(started, HasSubstr("in " + ide.Path("my tools")));
    EXPECT_EQ(CurrentDirectory(), directory);

    // With an output file a second run replaces the instance. The old handle keeps the dying box
    // from passing for the new one.
    ide.Run(IDM_DEBUGGER1);
    ide.WaitFor("the first instance to end", [first] { return !IsWindow(first); });
    CloseDebugger(ide, WaitForDebugger(ide, first));
}

TEST_F(Options, WithoutAnOutputFileARunningDebuggerIsLeftAlone) {
    ide.Start();
    // The installation's tools profile names the first debugger, and nothing the second.
    EXPECT_TRUE(ide.IsButtonEnabled(IDM_DEBUGGER));
    EXPECT_FALSE(ide.IsButtonEnabled(IDM_DEBUGGER1));
    ide.Run(IDM_DEBUGGER);
    const HWND debugger = WaitForDebugger(ide);
    EXPECT_THAT(DescribeMessageBox(debugger), HasSubstr("qdebug.exe -D \n"));
    // The old handle must still describe a live box after this second run, which shows that
    // nothing was replaced.
    ide.Run(IDM_DEBUGGER);
    EXPECT_THAT(DescribeMessageBox(debugger), HasSubstr("qdebug.exe"));
    CloseDebugger(ide, debugger);
}

TEST_F(Options, AnyExecutableIsDebuggedWithTheFirstDebugger) {
    ide.Write("thermostat.n16", "");
    Start({{"Debug", "Cmd", "missing.exe"}});
    const Tree files{ide};
    files.Choose({"thermostat.n16"}, IDT_DEBUG_FILE);
    ide.Answer("File not Found");
    ide.Run(IDM_DEBUGGER);  // a debugger that does not start is not reported

    // The right click asks for a replacement program. The same menu choice then starts it with the
    // chosen file as its argument.
    Tree{ide, ProjectView::Tools}.RightClick({"Debugger: missing.exe"});
    ide.ChooseFile("Locate ", ide.InstallPath("qdebug.exe"));
    files.Choose({"thermostat.n16"}, IDT_DEBUG_FILE);
    const HWND debugger = WaitForDebugger(ide);
    EXPECT_THAT(DescribeMessageBox(debugger), HasSubstr("qdebug.exe thermostat.n16"));
    CloseDebugger(ide, debugger);
}

}  // namespace
}  // namespace vurl::test
