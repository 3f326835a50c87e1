/*
 * Runs the project search, File Grep and File Find through their dialogs, then uses the result
 * panes as a user would, by double-clicking rows and scrolling. Each test writes files with known
 * matches and starts the IDE with a fixed font, because clicks are aimed at rows by pixel. A
 * search is begun, its dialog filled in and closed, and Finish awaited before the status line or
 * the rows are read. The scrolling tests send real mouse input to the scroll bar and need the pane
 * to be visible on the desktop.
 */
#include <gmock/gmock.h>

#include "base/win/drawing.h"
#include "base/win/files.h"
#include "base/win/window.h"
#include "resources/search.h"
#include "tests/scenarios/driver/editor.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;

// The rows are this high in the font that StartWithKnownFont chooses.
constexpr int kRowHeight = 16;

// The font is configured before the start so that the panes come up with rows of kRowHeight. With
// another height the computed clicks would land on other rows.
void StartWithKnownFont(Ide& ide, std::string_view commandLine = "") {
    ide.SetConfig("Fonts", "Source_Font", "16,0,0,0,400,0,0,0,0,3,2,1,49,Courier New");
    ide.Start(commandLine);
}

// The row counts from the top of the view.
void BeginDoubleClick(Ide& ide, std::string_view paneClass, int row) {
    const HWND pane = ide.FindChild(paneClass);
    ASSERT_TRUE(IsWindowVisible(pane));
    ide.BeginDoing(
        [=] { SendMessageA(pane, WM_LBUTTONDBLCLK, 0, MAKELPARAM(9, row * kRowHeight + kRowHeight / 2)); });
}

void DoubleClick(Ide& ide, std::string_view paneClass, int row) {
    BeginDoubleClick(ide, paneClass, row);
    ide.Finish();
}

// The dialog stays open after the complaint, so the caller can correct the entry and press again.
void Refused(Ide& ide, const DialogWindow& dialog, int button, std::string_view complaint) {
    dialog.Press(button);
    ide.Answer(complaint);
}

TEST(Search, ProjectFilesAndWhatTheyInclude) {
    Ide ide;
    const std::string project = ide.CopySample();
    ide.Write("src\\main.c", "#include \"deep.h\"\r\n\r\n\tint Needle, needle;\r\n");
    ide.Write("inc\\deep.h", "/* needle */\n");
    StartWithKnownFont(ide, project);
    const Editors editors{ide};

    ide.Begin(IDM_SEARCH_PROJECT);
    DialogWindow dialog = ide.Dialog("Search Project Files");
    EXPECT_EQ(SendMessageA(dialog.Item(IDC_FINDSRC_STRING).Handle(), EM_GETLIMITTEXT, 0, 0), 1022);
    Refused(ide, dialog, IDC_FINDSRC_OK, "Empty String");
    // The group is opened and never closed, which makes the expression invalid.
    dialog.SetText(IDC_FINDSRC_STRING, "\\(a");
    EXPECT_FALSE(IsShown(dialog.Item(IDC_SEARCH_IGNORE_CASE).Handle()));
    Refused(ide, dialog, IDC_FINDSRC_OK, "Bad Search String: \\(a");
    dialog.SetText(IDC_FINDSRC_STRING, "needle").Close(IDC_FINDSRC_OK);
    ide.Finish();
    // Case counts here and included files are left out, so Needle in main.c and the needle in
    // deep.h are not among the matches.
    EXPECT_EQ(ide.Status(StatusPart::Middle), "8 Files searched 1 matches in 1 Files");

    ide.Begin(IDM_SEARCH_PROJECT);
    dialog = ide.Dialog("Search Project Files");
    EXPECT_EQ(dialog.Item(IDC_FINDSRC_STRING).Text(), "needle");
    dialog.Click(IDC_SEARCH_IGNORE_CASE).Click(IDC_FINDSRC_INCLUDES).Close(IDC_FINDSRC_OK);
    ide.Finish();
    // Both spellings in main.c and the one in deep.h make three. The number of files searched is
    // left open by comparing just the end of the text.
    EXPECT_THAT(ide.Status(StatusPart::Middle), testing::EndsWith(" 3 matches in 2 Files"));
    EXPECT_EQ(ide.Status(StatusPart::Left), "");

    const StringList tabs = editors.Tabs();
    // Row 0 is the heading of main.c, rows 1 and 2 its matches, row 3 the heading of deep.h and
    // row 4 its match. Row 5 lies below the last row. Neither 0 nor 5 may open a tab.
    for (const int inert : {0, 5}) DoubleClick(ide, "FINDSRCWIN", inert);
    EXPECT_EQ(editors.Tabs(), tabs);
    DoubleClick(ide, "FINDSRCWIN", 4);
    EXPECT_EQ(editors.ActiveTab(), "deep.h");
    DoubleClick(ide, "FINDSRCWIN", 1);
    EXPECT_EQ(editors.ActiveTab(), "main.c");
    EXPECT_EQ(editors.SelectedText(), "Needle");
    EXPECT_EQ(editors.CaretLine(), 3);
    // GetFocus answers for the calling thread, so it has to be asked on the IDE's own.
    ide.Do([scintilla = editors.Scintilla().Handle()] { EXPECT_EQ(GetFocus(), scintilla); });
    ide.Screenshot("search-project");

    // The rows keep to their files when another project has one of the same name.
    ide.Write("other\\other.prjn16", "[Project]\r\nType=APPLICATION\r\nVURLREV=4\r\n");
    ide.Write("other\\src\\main.c", "int other;\r\n");
    ide.Begin(IDM_LOAD_PROJECT);
    ide.ChooseFile("Open Project", ide.Path("other\\other.prjn16"));
    ide.Finish();
    // Row 2 still belongs to the first project's main.c. The other main.c has no needle that could
    // be selected.
    DoubleClick(ide, "FINDSRCWIN", 2);
    EXPECT_EQ(editors.SelectedText(), "needle");
}

// Holds the mouse button on the vertical thumb of a pane while moving it down, and tells the rows'
// position before the button is let go and after.
std::pair<int, int> DragThumbDown(Ide& ide, HWND pane) {
    SCROLLBARINFO bar{.cbSize = sizeof bar};
    if (!GetScrollBarInfo(pane, OBJID_VSCROLL, &bar)) Fail("the pane has no vertical scroll bar");
    const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
    // The thumb's ends are measured from the top of the bar, while the cursor is placed in screen
    // coordinates, so the bar's top is added.
    const int y = bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2;
    const auto send = [](DWORD flags) {
        INPUT input{.type = INPUT_MOUSE, .mi = {.dwFlags = flags}};
        if (SendInput(1, &input, sizeof input) != 1) Fail("the mouse was refused");
    };
    SetCursorPos(x, y);
    send(MOUSEEVENTF_LEFTDOWN);
    SetCursorPos(x, y + (bar.rcScrollBar.bottom - bar.rcScrollBar.top) / 2);
    // This move has no distance of its own. The cursor has already been placed, half the bar's
    // height further down.
    send(MOUSEEVENTF_MOVE);
    // Input is handled some time after it is sent. The tracking position changes during the drag
    // even when the rows stay put, so it shows that the drag has begun.
    ide.WaitFor("the thumb to be dragged", [pane] {
        SCROLLINFO track{.cbSize = sizeof track, .fMask = SIF_TRACKPOS};
        return GetScrollInfo(pane, SB_VERT, &track) && track.nTrackPos > 0;
    });
    const int held = GetScrollPos(pane, SB_VERT);
    send(MOUSEEVENTF_LEFTUP);
    ide.WaitFor("the thumb to be let go", [pane] { return GetScrollPos(pane, SB_VERT) > 0; });
    return {held, GetScrollPos(pane, SB_VERT)};
}

// File Grep over one file of as many matching lines; the pane that shows them.
HWND GrepManyLines(Ide& ide, int lines) {
    std::string text;
    for (int line = 0; line < lines; ++line) text += "port = 1;\r\n";
    ide.Write("tree\\many.c", text);
    StartWithKnownFont(ide);
    ide.Begin(IDM_FILE_GREP);
    const DialogWindow dialog = ide.Dialog("File Grep");
    dialog.SetText(IDC_GREP_STRING, "port").SetText(IDC_SEARCH_DIRECTORY, ide.Path("tree"));
    dialog.Select(IDC_GREP_PATTERNS, "*.c").Close(IDC_SEARCH_OK);
    ide.Finish();
    return ide.FindChild("GREPSRCWIN");
}

TEST(Search, AResultPaneScrollsByItsBarAlone) {
    Ide ide;
    const HWND pane = GrepManyLines(ide, 500);

    // A click leaves the focus where it was, the wheel is left to the windows around the pane, and
    // the rows move when the thumb is let go.
    ide.Do([pane] {
        const HWND focus = GetFocus();
        SendMessageA(pane, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(pane, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(GetFocus(), focus);
        EXPECT_NE(focus, pane);
    });
    // The wheel is turned down, the direction in which a pane at its first row could move. The
    // cast keeps the sign bits of -360 within the high word, where it becomes 0xFE98.
    ide.Do(
        [pane] { SendMessageA(pane, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-3 * WHEEL_DELTA)), 0); });
    EXPECT_EQ(GetScrollPos(pane, SB_VERT), 0);
    const auto [held, released] = DragThumbDown(ide, pane);
    EXPECT_EQ(held, 0);
    EXPECT_GT(released, 100);
}

// The first row of a pane is at the top, or its last row is seen whole.
void ExpectAtAnEnd(HWND pane, int rows, int direction) {
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    ASSERT_TRUE(GetScrollInfo(pane, SB_VERT, &info));
    EXPECT_EQ(info.nMax, rows - 1);
    EXPECT_EQ(info.nPos, direction > 0 ? rows - static_cast<int>(info.nPage) : 0);
    EXPECT_LE(static_cast<int>(info.nPage) * kRowHeight, Height(ClientRect(pane)));
}

// A bar of few pixels for many rows draws its thumb at an end while a few rows are still hidden.
TEST(Search, PagingByTheTroughReachesEitherEnd) {
    Ide ide;
    const HWND pane = GrepManyLines(ide, 369);
    const int rows = 369 + 1;

    // Its own height, and then one that leaves most of a row below the last whole one.
    for (const int height : {0, 9 * kRowHeight + 13}) {
        // Zero leaves the pane as it is.
        if (height) {
            // The output pane is made taller by its top edge.
            const RECT host = WindowRect(GetParent(GetParent(pane)));
            const int x = (host.left + host.right) / 2;
            const int y = host.top + 2;
            const auto send = [](DWORD flags) {
                INPUT input{.type = INPUT_MOUSE, .mi = {.dwFlags = flags}};
                ASSERT_EQ(SendInput(1, &input, sizeof input), 1u);
            };
            SetCursorPos(x, y);
            send(MOUSEEVENTF_LEFTDOWN);
            // The edge moves up by what the pane lacks: from 100 pixels to 157 it is dragged 57
            // up.
            SetCursorPos(x, y - (height - Height(ClientRect(pane))));
            send(MOUSEEVENTF_MOVE);
            send(MOUSEEVENTF_LEFTUP);
            ide.WaitFor("the pane to grow", [&] { return Height(ClientRect(pane)) == height; });
        }
        // Down comes first, so that paging up has rows to return over and the next height starts
        // from the top again.
        for (const int direction : {1, -1}) {
            ide.PageByTheTrough(pane, direction);
            ExpectAtAnEnd(pane, rows, direction);
        }
    }
    ide.PageByTheTrough(pane, 1);
    ide.Screenshot("grep-paged-to-the-end");
}

TEST(Search, GrepAndFileFind) {
    Ide ide;
    std::string many;
    // 70,000 lines are more than 16 bits can count (65,535), so a row or position cut to that size
    // would open the wrong line.
    for (int line = 1; line <= 70'000; ++line) many += CatStrings("port", line, " = 0;\n");
    ide.Write("tree\\many.c", many);
    ide.Write("tree\\other.h", "port1 = 0;\n");
    ide.Write("tree\\sub\\Notes.txt", "the port7 = 1;\n");
    ide.Write("tree\\hidden\\secret.txt", "port8 = 1;\n");
    ASSERT_TRUE(SetFileAttributesA(ide.Path("tree\\hidden").c_str(), FILE_ATTRIBUTE_HIDDEN));
    StartWithKnownFont(ide);
    const Editors editors{ide};

    ide.Begin(IDM_FILE_GREP);
    DialogWindow dialog = ide.Dialog("File Grep");
    for (const auto& [id, longest] : {std::pair{IDC_GREP_STRING, 258}, {IDC_SEARCH_FILE_PATTERN, 257}}) {
        EXPECT_EQ(SendMessageA(dialog.Item(id).Handle(), EM_GETLIMITTEXT, 0, 0), longest);
    }
    // Directory, string and patterns are checked in that order, so each correction brings up the
    // next complaint.
    Refused(ide, dialog, IDC_SEARCH_OK, "No Directory");
    dialog.SetText(IDC_SEARCH_DIRECTORY, ide.Path("tree"));
    Refused(ide, dialog, IDC_SEARCH_OK, "Empty String");
    // The ^ after the class repeats it: the selection checked below covers all five digits of
    // port70000.
    dialog.SetText(IDC_GREP_STRING, "port[0-9]^ =");
    Refused(ide, dialog, IDC_SEARCH_OK, "No Selected File Patterns");
    // Selecting a second pattern keeps the first, so one click on Remove takes out both.
    dialog.Select(IDC_GREP_PATTERNS, "*.h").Select(IDC_GREP_PATTERNS, "*.ls").Click(IDC_GREP_REMOVE);
    dialog.Type(IDC_SEARCH_FILE_PATTERN, "*.txt").Click(IDC_GREP_ADD);
    EXPECT_THAT(dialog.List(IDC_GREP_PATTERNS).Entries(),
                ElementsAre("*.c", "*.s", "*.la", "*.lkf", "*.txt"));
    dialog.Select(IDC_GREP_PATTERNS, "*.c").Select(IDC_GREP_PATTERNS, "*.txt");
    dialog.Click(IDC_SEARCH_SUBDIRECTORIES).Close(IDC_SEARCH_OK);
    ide.Finish();
    // many.c gives 70,000 matches and Notes.txt one. other.h is out because *.h was removed, and
    // secret.txt, which would match, because its directory is hidden.
    EXPECT_EQ(ide.Status(StatusPart::Middle), "2 Files searched 70001 matches in 2 Files");

    const HWND pane = ide.FindChild("GREPSRCWIN");
    SendMessageA(pane, WM_VSCROLL, SB_BOTTOM, 0);
    const int top = GetScrollPos(pane, SB_VERT);
    ide.Screenshot("search-grep");
    // Row 0 is the heading, so line n is row n, and the scroll position is taken off to count from
    // the top of the view. Row 70,001 is the heading of Notes.txt and 70,002 its match.
    DoubleClick(ide, "GREPSRCWIN", 70'000 - top);
    EXPECT_EQ(editors.SelectedText(), "port70000 =");
    RemoveFile(ide.Path("tree\\sub\\Notes.txt"));
    // The file is gone but its row remains, and the click raises a message. It is therefore begun
    // without waiting, since the message must be answered first.
    BeginDoubleClick(ide, "GREPSRCWIN", 70'002 - top);
    ide.Answer("Can't Locate File: " + ide.Path("tree\\sub\\notes.txt"));

    ide.Begin(IDM_FILE_GREP);
    dialog = ide.Dialog("File Grep");
    EXPECT_EQ(dialog.List(IDC_GREP_PATTERNS).Count(), 6);
    EXPECT_THAT(dialog.List(IDC_GREP_PATTERNS).SelectedIndexes(), ElementsAre(1));
    dialog.Close(IDC_SEARCH_CANCEL);

    ide.Begin(IDM_FILE_FIND);
    dialog = ide.Dialog("File Find");
    Refused(ide, dialog, IDC_SEARCH_OK, "Empty Pattern");
    dialog.SetText(IDC_SEARCH_FILE_PATTERN, "*.h").SetText(IDC_SEARCH_DIRECTORY, ide.Path(""));
    dialog.Click(IDC_SEARCH_SUBDIRECTORIES).Close(IDC_SEARCH_OK);
    ide.Finish();
    // The File Find pane takes the place of the grep pane.
    EXPECT_FALSE(IsWindowVisible(pane));
    // This pane has no heading, so row 0 is already a file. Opening it selects nothing, as there
    // is no match within the file to show.
    DoubleClick(ide, "FILEFINDWIN", 0);
    EXPECT_EQ(editors.ActiveTab(), "other.h");
    EXPECT_EQ(editors.SelectedText(), "");
    ide.Screenshot("search-find");
}

}  // namespace
}  // namespace vurl::test
