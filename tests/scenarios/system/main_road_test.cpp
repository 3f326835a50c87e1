// A day's work, from start to exit. scripts/test win32 runs these on the product's own build.

#include <Scintilla.h>
#include <gmock/gmock.h>

#include "base/win/window.h"
#include "resources/plugins.h"
#include "tests/scenarios/build/build_support.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/tree.h"
#include "vurl/services.h"

namespace vurl::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The steps form one chain, each resting on the state the last one left: the program starts
// without a project, loads one through the dialog, breaks a source file and closes it, lets the
// build find the mistake, mends it there, builds again and leaves. Moving or dropping a step
// changes which questions the program asks later, and each of those is answered by its exact text.
TEST(MainRoad, EditBuildMendAndLeave) {
    Ide ide;
    const std::string project = ide.CopySample();
    ide.Start();
    const Editors editors{ide};
    const Tree files{ide};

    ide.Begin(IDM_LOAD_PROJECT);
    ide.ChooseFile("Open Project", project);
    ide.Finish();
    EXPECT_EQ(files.Kind({"Source Files", "main.c"}), TreeItemKind::StaleFile);

    files.DoubleClick({"Source Files", "main.c"});
    ide.Finish();
    // Typing replaces the selection, so the call loses its closing parenthesis and main.c no
    // longer compiles. It is then saved and closed, so that the build must take the error from the
    // disk and open the file by itself.
    editors.Select("relay_init();");
    editors.Type("relay_init(;");
    ide.Run(IDM_SAVE);
    EXPECT_THAT(ide.Read("src\\main.c"), HasSubstr("    relay_init(;\r\n"));
    ide.Run(IDM_CLOSE);

    // The key takes the way a user's key press takes instead of a command sent by the driver, so
    // the test has to wait for the status text before it looks at any result.
    ide.PressKeys({VK_F7});
    ide.WaitFor("the build to fail",
                [&] { return ide.Status(StatusPart::Errors).starts_with(" 1 Error(s)"); });
    ide.Finish();
    EXPECT_FALSE(ide.Exists("thermostat.n16"));
    // The tab was closed before the build, so finding main.c active shows that the failed build
    // opened it again and went to the error, with the unmatched parenthesis selected.
    EXPECT_EQ(editors.ActiveTab(), "main.c");
    EXPECT_EQ(editors.CaretLine(), 22);
    EXPECT_EQ(editors.SelectedText(), "(");

    // The selected parenthesis is replaced by the pair, which turns "relay_init(;" back into
    // "relay_init();". The text is left unsaved on purpose: the next build must ask about it
    // before it reads the file.
    editors.Type("()");
    ide.Begin(IDM_BUILD);
    ide.Answer("Save file: main.c", IDYES);
    ide.Finish();
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");
    EXPECT_TRUE(ide.Exists("thermostat.n16"));
    EXPECT_EQ(ScriptPrograms(ide).back(), "qlnk");
    EXPECT_NE(files.Kind({"Source Files", "main.c"}), TreeItemKind::StaleFile);

    // This changes a setting of the project, which is why the exit asks about saving. The answer
    // is yes, so the flag is read back from the project file once the program has ended.
    ide.Run(IDM_PREPROCESS_ASSEMBLER);
    ide.Begin(IDM_EXIT);
    ide.Answer("Save Project Changes before Closing ?", IDYES);
    EXPECT_EQ(ide.WaitForExit(), 0);
    EXPECT_TRUE(Profile{ide.Read(project)}.ReadFlag("Project", "ASM_PREPROCESS"));
}

TEST(MainRoad, PlugInsLoadAndCallBack) {
    Ide ide;
    const std::string project = ide.CopySample();
    ide.Write("lint.bat", "@echo src\\main.c:7: odd\r\n");
    ide.SetHost("MisraChecker", "YES");
    ide.Start(project);
    const Editors editors{ide};

    // On 32 bits a calling convention would show in a name.
    for (const char* name : {"VurlWinMain",     "alloc",
                             "lfree",           "NonBlank",
                             "VurlProjDir",     "VurlError",
                             "VurlWarning",     "VurlInfo",
                             "VurlNumError",    "VurlMultError",
                             "VurlMultInfo",    "VurlConfirm",
                             "VurlQuestion",    "VurlBeep",
                             "VurlTabWidth",    "LeftStatus",
                             "MiddleStatus",    "RightStatus",
                             "CursorStd",       "CursorWait",
                             "ErrorsInBar",     "MisraErrorsInBar",
                             "IsCName",         "IsSName",
                             "IsHeaderName",    "IsObjName",
                             "IsExecName",      "ShowOneTab",
                             "GethWndTab",      "CreateTabbedUser",
                             "GetSourceWindow", "LastBufferCol",
                             "SaveEditCheck",   "VurlFileGet",
                             "PrintAbort",      "SetActiveEdit",
                             "VurlSync",        "GetLexersDirectory",
                             "MarkFile"}) {
        // GetModuleHandleA loads nothing, so this also needs vurldll.dll to be in the process
        // already.
        EXPECT_TRUE(GetProcAddress(GetModuleHandleA("vurldll.dll"), name)) << name;
    }

    // The checker walks the project's structs.
    ide.Run(IDM_MISRA_CHECK_PROJECT);
    // The function is fetched by its exported name, as a plug-in would do it, while its type comes
    // from the declaration.
    const HWND tabs = ide.Export<decltype(&GethWndTab)>("GethWndTab")();
    EXPECT_THAT(ListControl{FindWindowExA(tabs, nullptr, "ListBox", nullptr)}.Entries(),
                Contains("      src\\drivers\\uart.c"));

    // The parser takes the user to a line of the command's output.
    ide.Begin(IDM_SETUP_EXTERNAL_COMMAND);
    const DialogWindow dialog = ide.Dialog("External Command");
    dialog.SetText(IDC_EXTTOOL_COMMAND, "lint.bat").Click(IDC_EXTTOOL_PARSE_ERRORS);
    dialog.Select(IDC_EXTTOOL_PARSER, 0).Close(IDOK);
    ide.Run(IDM_EXTERNAL_COMMAND);
    // Scintilla counts lines from 0, so 1 puts the caret on the second line of the pane. The
    // double click is a notification made by hand and sent to the pane's parent, where Scintilla
    // sends its own; only the header is filled in.
    ide.Do([tabs, pane = Control{FindWindowExA(tabs, nullptr, "Scintilla", nullptr)}] {
        pane.Send(SCI_GOTOLINE, 1);
        const SCNotification doubleClick{.nmhdr = {pane.Handle(), 0, SCN_DOUBLECLICK}};
        SendPointer(tabs, WM_NOTIFY, 0, &doubleClick);
    });
    EXPECT_EQ(editors.ActiveTab(), "main.c");
    EXPECT_EQ(editors.CaretLine(), 7);

    // The link file's lexer.
    ide.Run(IDM_EDIT_LINK_FILE);
    // Scintilla copies the name without knowing the buffer's size, so the buffer must have room
    // for the name and its ending zero. It starts out empty, so a call that wrote nothing would
    // fail the comparison.
    char language[16] = "";
    SendPointer(editors.Scintilla().Handle(), SCI_GETLEXERLANGUAGE, 0, language);
    EXPECT_STREQ(language, "lkf");

    ide.Begin(IDM_EXIT);
    ide.Answer("Save Project Changes before Closing ?", IDNO);
    EXPECT_EQ(ide.WaitForExit(), 0);
}

}  // namespace
}  // namespace vurl::test
