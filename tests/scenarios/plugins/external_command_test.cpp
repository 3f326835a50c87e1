/*
 * Runs a user's external command inside the program and follows its output into the Scintilla
 * pane, the log file and, through a parser library, to the place in the source that a line names.
 * The commands are small batch files written by the tests. Some of them wait for a key or for a
 * file, so that a test can act while the run is under way: type, close the pane, close or change
 * the project, or leave. PaneText and the log are then compared, as each must hold what had
 * arrived by the end.
 */
#include <gmock/gmock.h>

#include "base/win/files.h"
#include "base/win/window.h"
#include "resources/plugins.h"
#include "tests/scenarios/driver/editor.h"
#include "vurl/services.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr char kLog[] = ".Vurl_Temp\\VURL.OUT";
constexpr char kParser[] = "file:line (stand-in)";

HWND OutputTabs(Ide& ide) {
    return ide.Export<decltype(&GethWndTab)>("GethWndTab")();
}

// Gives null when there are no tabs or no such pane. The tabs are checked first because
// FindWindowEx with a null parent searches the desktop's children, where a Scintilla window of
// some other program could be found.
HWND UserPane(Ide& ide) {
    return OutputTabs(ide) ? FindWindowExA(OutputTabs(ide), nullptr, "Scintilla", nullptr) : nullptr;
}

// The pane is looked up anew at each call, since its handle does not outlast a closing of the
// pane.
std::string PaneText(Ide& ide) {
    std::string text;
    ide.Do([&] { text = WindowText(UserPane(ide)); });
    return text;
}

// A project whose command says "waiting", waits for a key, and says "resumed".
void StartWithWaitingCommand(Ide& ide) {
    const std::string project = ide.CopySample();
    // The leading line break puts the section name on a line of its own, whatever the sample ends
    // with. The project is changed before the start, since the command is read with it.
    ide.Write(project, ide.Read(project) + "\r\n[EXTTOOL]\r\nCmd=wait.bat\r\n");
    ide.Write("wait.bat", "@echo waiting\r\n@pause >nul\r\n@echo resumed\r\n");
    ide.Start(project);
}

// Posted, since Ide::Begin would wait for the run that is going.
void Post(Ide& ide, int command) {
    PostMessageA(ide.MainWindow(), WM_COMMAND, command, 0);
}

// Returns while the command is still running. Only the end of the text is compared, because the
// pane starts with the command line itself. It needs a project from StartWithWaitingCommand.
void RunUntilItWaits(Ide& ide) {
    ide.Begin(IDM_USER_COMMAND);
    ide.WaitFor("the command's first line", [&] { return PaneText(ide).ends_with("waiting\r\n"); });
}

TEST(ExternalCommand, ShowsAndLogsItsOutputAndTheParserFindsThePlace) {
    Ide ide;
    // One file here is no library at all, and the other is a library that is no parser. Neither
    // may appear in the dialog's list, which is to hold the one real parser.
    ide.Write(ide.InstallPath(".Vurl_Parsers\\broken.dll"), "no library");
    ASSERT_TRUE(SafeCopyFile(ide.InstallPath("n16.dll"), ide.InstallPath(".Vurl_Parsers\\other.dll")));
    const std::string project = ide.CopySample();
    // The second line goes to the error stream, so the test also shows that both streams are
    // caught. The argument keeps its quotes, as %1 does in a batch file.
    ide.Write("lint.bat", "@echo checking %1\r\n@echo src\\main.c:7: odd>&2\r\n");
    ide.Start(project);
    EXPECT_FALSE(ide.IsMenuEnabled(IDM_EXTERNAL_COMMAND));
    EXPECT_FALSE(ide.IsButtonEnabled(IDM_USER_COMMAND));

    ide.Begin(IDM_SETUP_EXTERNAL_COMMAND);
    const DialogWindow dialog = ide.Dialog("External Command");
    EXPECT_THAT(dialog.List(IDC_EXTTOOL_PARSER).Entries(), ElementsAre(kParser));
    dialog.SetText(IDC_EXTTOOL_COMMAND, "lint.bat \"a b\"").Click(IDC_EXTTOOL_PARSE_ERRORS);
    dialog.Select(IDC_EXTTOOL_PARSER, kParser).Close(IDOK);
    ide.Finish();
    EXPECT_TRUE(ide.IsMenuEnabled(IDM_EXTERNAL_COMMAND));
    EXPECT_TRUE(ide.IsButtonEnabled(IDM_USER_COMMAND));
    EXPECT_TRUE(ide.Title().ends_with('*'));
    // Choosing a parser does not load it; the run does.
    EXPECT_FALSE(GetModuleHandleA("file_line.dll"));

    // Run twice, with the output expected once: a run empties the pane and writes the log anew.
    for (int run = 0; run < 2; ++run) ide.Run(IDM_EXTERNAL_COMMAND);
    const std::string output = "checking \"a b\"\r\nsrc\\main.c:7: odd\r\n";
    // Pane and log differ in the break behind the command line: a line feed and a blank in the
    // pane, CR LF CR in the log.
    EXPECT_EQ(PaneText(ide), "lint.bat \"a b\": \n " + output);
    EXPECT_EQ(ide.Read(kLog), "lint.bat \"a b\": \r\n\r" + output);
    EXPECT_TRUE(GetModuleHandleA("file_line.dll")) << "the pane may still use its lexer";

    const Control pane{UserPane(ide)};
    EXPECT_TRUE(pane.Send(SCI_GETREADONLY));
    EXPECT_FALSE(pane.Send(SCI_GETSCROLLWIDTHTRACKING));
    ide.Do([pane] {
        const LRESULT place = pane.Send(SCI_POSITIONFROMLINE, 2) + 5;
        const LPARAM point = MAKELPARAM(pane.Send(SCI_POINTXFROMPOSITION, 0, place),
                                        pane.Send(SCI_POINTYFROMPOSITION, 0, place) + 2);
        // Scintilla counts the clicks itself from the button messages, so two quick pairs at one
        // point make a double click. Sending them within one Do keeps them close together.
        for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP})
            pane.Send(message, 0, point);
    });
    const Editors editors{ide};
    EXPECT_EQ(editors.ActiveTab(), "main.c");
    EXPECT_EQ(editors.CaretLine(), 7);
    ide.Screenshot("external-command");

    // The command is run by way of this program, so without it the process cannot be created.
    RemoveFile(ide.InstallPath("qdrconsole.exe"));
    ide.Begin(IDM_EXTERNAL_COMMAND);
    // A plain box of the system's own text, which leaves the program's windows as they were.
    ide.Dialog("CreateProcess");
    EXPECT_TRUE(IsWindowEnabled(ide.MainWindow()));
    const std::string box = ide.Answer("");
    ide.Finish();
    ASSERT_THAT(box, StartsWith("CreateProcess: "));
    EXPECT_EQ(PaneText(ide), "lint.bat \"a b\": ");
    // "CreateProcess: " has 15 characters, so this takes the first ten of the system's message,
    // enough to recognise it in the log. The pane shows only the command line.
    EXPECT_THAT(ide.Read(kLog), StartsWith("lint.bat \"a b\": " + box.substr(15, 10)));
}

// The output is shown all the same; the status tells that the log lacks it.
TEST(ExternalCommand, ALogThatCannotBeWrittenIsToldInTheStatus) {
    Ide ide;
    const std::string project = ide.CopySample();
    ide.Write(project, ide.Read(project) + "\r\n[EXTTOOL]\r\nCmd=cmd /c echo written\r\n");
    // A folder with the log's name stands in the way, so no file can be opened for writing there.
    ASSERT_TRUE(MakeDirectoryPath(ide.Path(kLog)));
    ide.Start(project);
    ide.Run(IDM_EXTERNAL_COMMAND);
    EXPECT_EQ(PaneText(ide), "cmd /c echo written: \n written\r\n");
    EXPECT_EQ(ide.Status(StatusPart::Middle), "Can't write .Vurl_Temp\\VURL.OUT");
}

TEST(ExternalCommand, OfTwoParsersOfOneNameTheOneOfferedFirstIsUsed) {
    Ide ide;
    const std::string folder = ide.InstallPath(".Vurl_Parsers");
    ASSERT_TRUE(SafeCopyFile(folder + "\\file_line.dll", folder + "\\twin_line.dll"));
    // They are offered in the reverse of the order in which the folder lists them.
    std::string offeredFirst;
    // The loop keeps the last name that the folder lists, which by the reversed order is the first
    // one offered.
    for (const DirectoryEntry& entry : ListDirectory(folder, "*_line.dll"))
        offeredFirst = LowerCase(entry.name);
    ASSERT_THAT(offeredFirst, testing::AnyOf("file_line.dll", "twin_line.dll"));
    const std::string offeredSecond = offeredFirst == "twin_line.dll" ? "file_line.dll" : "twin_line.dll";
    const std::string project = ide.CopySample();
    // Both copies carry the same parser name, so the project's PARSER entry fits either of them
    // and only the order can decide.
    ide.Write(project, ide.Read(project) + "\r\n[EXTTOOL]\r\nCmd=cmd /c echo x\r\nPARSER=" + kParser +
                           "\r\nERRPARSE=YES\r\n");
    ide.Start(project);

    ide.Run(IDM_EXTERNAL_COMMAND);
    EXPECT_TRUE(GetModuleHandleA(offeredFirst.c_str()));
    EXPECT_FALSE(GetModuleHandleA(offeredSecond.c_str()));
}

TEST(ExternalCommand, TheInterfaceStaysLiveWhileItRuns) {
    Ide ide;
    StartWithWaitingCommand(ide);

    RunUntilItWaits(ide);
    // Refused: a second run would empty the pane under the first.
    Post(ide, IDM_EXTERNAL_COMMAND);
    // The caret is moved to the start, yet the next output must still be added at the end. The x
    // is the key that the command waits for; it goes to the command and leaves no trace in the
    // text.
    Control{UserPane(ide)}.Send(SCI_GOTOPOS, 0);
    PostMessageA(UserPane(ide), WM_CHAR, 'x', 0);
    ide.Finish();
    EXPECT_EQ(PaneText(ide), "wait.bat: \n waiting\r\nresumed\r\n");

    RunUntilItWaits(ide);
    // This takes the pane away in the middle of the run. The command gets no key, but the run must
    // end all the same.
    PostMessageA(GetParent(OutputTabs(ide)), WM_COMMAND, BN_CLICKED, 0);
    ide.Finish();
    EXPECT_FALSE(UserPane(ide));

    RunUntilItWaits(ide);
    // Closing the project ends the run as well. The log keeps what had come by then, without
    // "resumed".
    Post(ide, IDM_CLOSE_PROJECT);
    ide.Finish();
    EXPECT_FALSE(ide.IsMenuEnabled(IDM_EXTERNAL_COMMAND));
    EXPECT_EQ(ide.Read(kLog), "wait.bat: \r\n\rwaiting\r\n");
}

TEST(ExternalCommand, LosesNothingWhenItEndsUnderADialogOrAnotherProject) {
    Ide ide;
    StartWithWaitingCommand(ide);
    // This version waits for the file "go" instead of a key, and makes "done" after its last line.
    // The test can thus let it end while a dialog is open, and know that it has ended.
    ide.Write("wait.bat",
              "@echo off\r\necho waiting\r\n:again\r\nif not exist go goto again\r\necho "
              "resumed\r\necho.>done\r\n");
    // The revision keeps the question about an older project away, which this test does not
    // expect.
    ide.Write("other\\other.prjn16", "[Project]\r\nType=APPLICATION\r\nVURLREV=4\r\n");

    RunUntilItWaits(ide);
    Post(ide, IDM_LOAD_PROJECT);
    ide.Dialog("Open Project");
    ide.Write("go", "");
    // The dialog is still open here, so the last output arrives while it waits. Only then is the
    // other project chosen.
    ide.WaitFor("the command's last line", [&] { return ide.Exists("done"); });
    ide.ChooseFile("Open Project", ide.Path("other\\other.prjn16"));
    ide.Finish();
    EXPECT_EQ(PaneText(ide), "wait.bat: \n waiting\r\nresumed\r\n");
    // The log is complete and lies with the project that started the command, not with the one
    // loaded since.
    EXPECT_EQ(ide.Read(kLog), "wait.bat: \r\n\rwaiting\r\nresumed\r\n");
}

TEST(ExternalCommand, DoesNotHoldUpLeaving) {
    Ide ide;
    StartWithWaitingCommand(ide);
    RunUntilItWaits(ide);
    // The command is still waiting for its key. Leaving must neither ask nor wait for it, and the
    // exit code is 0.
    Post(ide, IDM_EXIT);
    EXPECT_EQ(ide.WaitForExit(), 0);
}

}  // namespace
}  // namespace vurl::test
