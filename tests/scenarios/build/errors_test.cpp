/*
 * Feeds the error file, either by building faulty sources or by writing its lines directly, and
 * checks what the IDE makes of it: the counts in the status bar, the place selected in the editor,
 * the questions asked and the scrolling of the error window. Tests that write the file themselves
 * do so after the start and then open the pane or give an error command, which reads it.
 */
#include <gtest/gtest.h>

#include "base/win/handles.h"
#include "base/win/window.h"
#include "tests/scenarios/build/build_support.h"
#include "tests/scenarios/driver/editor.h"

namespace vurl::test {
namespace {

// The click may bring up a message that holds up the IDE, so it is begun without waiting and the
// caller answers or finishes. The Finish before it makes sure that earlier work is done when the
// pane is looked up.
void BeginDoubleClick(Ide& ide, int y) {
    ide.Finish();
    ide.BeginDoing([pane = ide.FindChild("ERRWIN"), y] {
        SendMessageA(pane, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, y));
    });
}

TEST(Errors, AMistakeIsSelectedMendedAndBuilt) {
    Ide ide;
    const std::string project = WriteSmallProject(ide);
    // The parenthesis in the second line is never closed. The error must select just that
    // character, so that the Cut below mends the line to "a = 1;".
    ide.Write("main.c", "int a;\r\nvoid main(void) { a = (1; }\r\n");
    ide.Start(project);
    const Editors editors{ide};

    ide.Run(IDM_BUILD);
    ide.Screenshot("error");
    EXPECT_EQ(ide.Status(StatusPart::Errors), " 1 Error(s), 0 Warnings(s) ");
    EXPECT_EQ(ScriptPrograms(ide), StringList{"qcn16"});
    EXPECT_EQ(editors.CaretLine(), 2);
    EXPECT_EQ(editors.SelectedText(), "(");
    // GetFocus answers for the calling thread, so it has to be asked in the IDE's.
    ide.Do([scintilla = editors.Scintilla().Handle()] { EXPECT_EQ(GetFocus(), scintilla); });
    EXPECT_TRUE(ide.IsButtonEnabled(IDM_NEXT_ERROR));
    EXPECT_FALSE(ide.IsButtonEnabled(IDM_NEXT_WARNING));

    ide.Run(IDM_CUT);
    // Begun, not run, because the edited file makes the build stop and ask whether to save it.
    ide.Begin(IDM_BUILD);
    ide.Answer("main.c", IDYES);
    ide.Finish();
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");
    EXPECT_TRUE(ide.Exists("small.n16"));
    EXPECT_FALSE(ide.IsButtonEnabled(IDM_NEXT_ERROR));
}

TEST(Errors, AWarningBarsTheLinkAndIsOfferedWhenErrorsAreNotAutomatic) {
    Ide ide;
    const std::string project = WriteSmallProject(ide, "[Files]\n1=main.c\n2=start.s\n");
    ide.Write("start.s", "#warning first\n");
    ide.Write("main.c", "\n#warning second\n");
    ide.Start(project);
    // Without the preprocessor the assembler would not act on the #warning in start.s.
    ide.Run(IDM_PREPROCESS_ASSEMBLER);
    ide.Run(IDM_AUTO_ERRORS);

    ide.Begin(IDM_MAKE);
    // The count grows from file to file: 1 after the first, 2 after the second, and the question
    // comes once more with the same 2. Yes to the last opens the first warning of the file, the
    // one in start.s.
    ide.Answer(" 0 Error(s), 1 Warnings(s) \n\nDo you Want to Display Errors ?", IDNO);
    EXPECT_FALSE(ide.FindChild("ERRWIN"));
    ide.Answer(" 0 Error(s), 2 Warnings(s) ", IDNO);
    ide.Answer(" 0 Error(s), 2 Warnings(s) ", IDYES);
    ide.Finish();
    EXPECT_EQ(Editors{ide}.ActiveTab(), "start.s");
    EXPECT_FALSE(ide.Exists("small.n16"));
}

TEST(Errors, AProgramThatStillHoldsTheErrorFileDoesNotStopTheNextBuild) {
    Ide ide;
    ide.Start(WriteSmallProject(ide));
    // If this line outlived the make, it would be counted as an error of the new build.
    ide.Write(kErrorFile, "#error of an earlier build\r\n");
    // The handle shares reading and writing but not deletion, so while it is open the build can
    // neither delete nor rename the file and has to overwrite it.
    const UniqueHandle held =
        OwnFile(CreateFileA(ide.Path(kErrorFile).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    ide.Run(IDM_MAKE);
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");
}

TEST(Errors, TheWheelScrollsTheErrorWindowALineANotch) {
    Ide ide;
    ide.Start(WriteSmallProject(ide));
    std::string lines;
    for (int line = 0; line < 300; ++line) lines += "a line of a tool's output\r\n";
    ide.Write(kErrorFile, lines);
    ide.Run(IDM_SHOW_OUTPUT_PANE);
    const HWND pane = ide.FindChild("ERRWIN");
    // Three notches toward the user are -360, passed in the high word as an unsigned WORD that the
    // window reads as signed. At a line a notch the position becomes 3, and one notch back makes
    // it 2.
    ide.Do(
        [pane] { SendMessageA(pane, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-3 * WHEEL_DELTA)), 0); });
    EXPECT_EQ(GetScrollPos(pane, SB_VERT), 3);
    ide.Do([pane] { SendMessageA(pane, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0); });
    EXPECT_EQ(GetScrollPos(pane, SB_VERT), 2);
}

TEST(Errors, PagingByTheTroughReachesTheLastLine) {
    Ide ide;
    ide.Start(WriteSmallProject(ide));
    std::string lines;
    for (int line = 1; line <= 369; ++line) lines += CatStrings("line ", line, " of a tool's output\r\n");
    ide.Write(kErrorFile, lines);
    ide.Run(IDM_SHOW_OUTPUT_PANE);
    const HWND pane = ide.FindChild("ERRWIN");
    ide.PageByTheTrough(pane, 1);
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    ASSERT_TRUE(GetScrollInfo(pane, SB_VERT, &info));
    // Lines count from 0, so 369 lines give a maximum of 368. The last position that still fills
    // the page is 369 less the page: with 20 visible lines it would be 349.
    EXPECT_EQ(std::pair(info.nMax, info.nPos), std::pair(368, 369 - static_cast<int>(info.nPage)));
    ide.Screenshot("errors-paged-to-the-end");
}

TEST(Errors, TheCommandsAndADoubleClickWalkThroughTheFile) {
    Ide ide;
    ide.Start(WriteSmallProject(ide));
    ide.Write("f.c", "first line\r\nsecond line\r\nthird line\r\n");
    // The numbers are line, column from 0, and length: 2(7+4) is "line" in "second line". The name
    // in capitals must find the same f.c, and lines that name no place are to be passed over.
    ide.Write(kErrorFile,
              "#warning cp F.C:2(7+4) one\r\n"
              "cc:\tcommand line too long\r\n"
              "#error cp f.c:3(6+99) two, see #warning\r\n"
              "#error lnk f.o:1 three\r\n"
              "#error cp f.c:50 four\r\n"
              "#warning cp gone.c:1 five\r\n"
              "plain\r\n");
    const Editors editors{ide};
    // Gives the caret's line and the selection as one text, for instance "2 line".
    const auto selectedAfter = [&](int command) {
        ide.Run(command);
        return CatStrings(editors.CaretLine(), ' ', editors.SelectedText());
    };

    EXPECT_EQ(selectedAfter(IDM_SHOW_OUTPUT_PANE), "2 line");
    ide.Screenshot("errors");
    // Passes over the "cc:" line. The length 99 is cut at the end of the line, which leaves
    // "line".
    EXPECT_EQ(selectedAfter(IDM_NEXT_ERROR), "3 line");
    // The linker's entry names an object, not a source, so the selection stays where it was.
    EXPECT_EQ(selectedAfter(IDM_NEXT_ERROR), "3 line");
    EXPECT_EQ(selectedAfter(IDM_NEXT_ERROR), "1 first line");
    ide.Begin(IDM_LAST_ERROR);
    ide.Answer("Can't Locate File: gone.c");
    EXPECT_EQ(selectedAfter(IDM_FIRST_ERROR), "2 line");
    EXPECT_EQ(editors.Tabs().size(), 1u);

    editors.GoToLine(1);
    BeginDoubleClick(ide, 1);
    ide.Finish();
    EXPECT_EQ(editors.CaretLine(), 2);
    // Far below the last line of the pane, where there is no entry.
    BeginDoubleClick(ide, 2000);
    ide.Answer("Not An Error Line");

    ide.Run(IDM_MAKE);
    editors.GoToLine(1);
    EXPECT_EQ(selectedAfter(IDM_NEXT_ERROR), "1 ");
}

}  // namespace
}  // namespace vurl::test
