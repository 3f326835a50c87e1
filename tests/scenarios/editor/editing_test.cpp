/*
 * Checks searching, replacing, typing, bookmarks, the clipboard and the routing of edit commands
 * by comparing the editor's text, selection and caret with expected values. Each test has an Ide
 * of its own and starts the application, so it needs a process to itself. Run serves commands that
 * end by themselves; Begin, followed by Answer, Dialog or ChooseFile, serves those that ask
 * something, and a message box that nobody answers fails the next wait. Caret lines and columns
 * count from 1, while positions and Scintilla's own lines count from 0.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "base/win/window.h"
#include "frame/output_pane.h"
#include "resources/editor.h"
#include "tests/scenarios/driver/editor.h"
#include "vurl/services.h"

namespace vurl::test {
namespace {

Editors StartWith(Ide& ide, std::string_view text) {
    ide.Write("a.c", text);
    ide.Start();
    const Editors editors{ide};
    editors.Open("a.c");
    return editors;
}

void RunAsAccelerator(Ide& ide, int id) {
    // A 1 in the high word marks the command as an accelerator's, where a menu gives 0. Do waits
    // for the command to end, so this suits only commands that ask nothing.
    ide.Do([id, frame = ide.MainWindow()] { SendMessageA(frame, WM_COMMAND, MAKEWPARAM(id, 1), 0); });
}

TEST(Editing, SearchesStartBesideTheSelectionAndNeverWrap) {
    Ide ide;
    const Editors editors = StartWith(ide, "led\r\nLED\r\n{\r\nled\r\n}\r\n");
    ide.Begin(IDM_SEARCH_NEXT);
    ide.Answer("No String To Search");
    EXPECT_FALSE(ide.IsMenuEnabled(IDM_SEARCH_NEXT));

    editors.Scintilla().Send(SCI_COLOURISE, 0, -1);
    editors.Scintilla().Send(SCI_TOGGLEFOLD, 2);
    editors.Select("led");
    ide.Run(IDM_SEARCH_NEXT);
    EXPECT_EQ(editors.CaretLine(), 4);
    EXPECT_TRUE(editors.Scintilla().Send(SCI_GETLINEVISIBLE, 3));
    ide.Begin(IDM_SEARCH_NEXT);
    ide.Answer("No Match");
    ide.Run(IDM_FIND_SELECTION_BACKWARD);
    EXPECT_EQ(editors.SelectedText(), "LED");

    editors.GoToLine(6);
    ide.Begin(IDM_SEARCH);
    const DialogWindow search = ide.Dialog("Search");
    EXPECT_EQ(search.Item(IDC_FIND_TEXT).Text(), "led");
    search.Click(IDC_FIND_PREVIOUS).Click(IDC_FIND_IGNORE_CASE).Close(IDC_FIND_OK);
    ide.Run(IDM_SEARCH_PREVIOUS);
    EXPECT_EQ(editors.CaretLine(), 2);
    ide.Run(IDM_SEARCH_PREVIOUS);
    ide.Begin(IDM_SEARCH_PREVIOUS);
    ide.Answer("No Match");
}

// The field takes any length, and the first 511 characters are searched for.
TEST(Editing, TheSearchTakesTheFirst511CharactersOfALongerText) {
    Ide ide;
    const std::string text(600, 'a');
    const Editors editors = StartWith(ide, text);
    ide.Begin(IDM_SEARCH);
    const DialogWindow search = ide.Dialog("Search");
    search.Type(IDC_FIND_TEXT, text);
    EXPECT_EQ(search.Item(IDC_FIND_TEXT).Text(), text);
    search.Close(IDC_FIND_OK);
    ide.Finish();
    // The file holds 600 letters, so the whole text would match as well; only the length of the
    // selection shows where the search text was cut.
    EXPECT_EQ(editors.SelectedText(), text.substr(0, 511));
}

// A match that ends where the selection or the caret starts is the nearest one behind it.
TEST(Editing, SearchingBackFindsTheMatchJustBeforeTheSelection) {
    Ide ide;
    const Editors editors = StartWith(ide, "abab");
    for (const int command : {IDM_FIND_SELECTION_BACKWARD, IDM_SEARCH_PREVIOUS}) {
        // Selects the second "ab". The match behind it covers positions 0 to 2, so the caret ends
        // at position 2, which is column 3.
        editors.Select(2, 4);
        ide.Run(command);
        EXPECT_EQ(editors.SelectedText(), "ab") << command;
        EXPECT_EQ(editors.CaretColumn(), 3) << command;
    }
    editors.Select(4, 4);
    ide.Run(IDM_SEARCH_PREVIOUS);
    EXPECT_EQ(editors.SelectedText(), "ab");
    // From inside the first "ab" the search still finds it: the match starts before the caret,
    // though it ends after it. From there nothing starts further back, and the next search reports
    // that.
    editors.Select(1, 1);
    ide.Run(IDM_SEARCH_PREVIOUS);
    EXPECT_EQ(editors.CaretColumn(), 3);
    ide.Begin(IDM_SEARCH_PREVIOUS);
    ide.Answer("No Match");
}

TEST(Editing, ReplaceMissesNoMatchAndEnds) {
    Ide ide;
    const Editors editors = StartWith(ide, "aaa A a");
    const auto open = [&](std::string_view from, std::string_view to) {
        ide.Begin(IDM_REPLACE);
        const DialogWindow dialog = ide.Dialog("Replace");
        // Nothing has been entered yet, so there is nothing to replace.
        EXPECT_FALSE(dialog.Item(IDC_REPLACE_ALL).IsEnabled());
        return dialog.SetText(IDC_FIND_TEXT, from).SetText(IDC_REPLACEMENT, to);
    };

    open("a", "aa").Close(IDC_REPLACE_ALL);
    ide.Finish();
    // Every small "a" is doubled once and the capital stays. Searching the inserted text again
    // would never end, since it contains what is searched for. A single undo takes back all the
    // replacements.
    EXPECT_EQ(editors.Text(), "aaaaaa A aa");
    ide.Run(IDM_UNDO);
    EXPECT_EQ(editors.Text(), "aaa A a");

    editors.Select(0, 0);
    const DialogWindow dialog = open("a", "");
    // The first Replace only selects a match: had it replaced one, the empty replacement would
    // have deleted a letter. The next one puts "b" for the first "a" and goes on to the second.
    dialog.Click(IDC_REPLACE).SetText(IDC_REPLACEMENT, "b").Click(IDC_REPLACE);
    // Find Next leaves the second "a" as it is, which gives "bab", and two more replacements deal
    // with the third and the last. The final one is pressed without waiting, as it brings up the
    // message.
    dialog.Click(IDC_FIND_NEXT).Click(IDC_REPLACE).Click(IDC_REPLACE).Press(IDC_REPLACE);
    ide.Answer("Vurl has finished searching the file");
    dialog.Close(IDC_FIND_CANCEL);
    EXPECT_EQ(editors.Text(), "bab A b");
}

TEST(Editing, TypingIndentsAndShowsCallTips) {
    Ide ide;
    const Editors editors = StartWith(ide, "");
    const Control control = editors.Scintilla();
    const auto tipPosition = [&] {
        // Position 0 is a valid start for a call tip, so -1 stands for none.
        return control.Send(SCI_CALLTIPACTIVE) ? control.Send(SCI_CALLTIPPOSSTART) : -1;
    };

    editors.Type("\t   x;\n");
    // The new line repeats the indent of the one before, tab and blanks alike. The tab reaches to
    // 8 and the blanks to 11, which puts the caret in column 12.
    EXPECT_EQ(editors.Text(), "\t   x;\r\n\t   ");
    EXPECT_EQ(editors.CaretColumn(), 12);

    editors.Type("unknown(");
    EXPECT_EQ(tipPosition(), -1);
    // Blanks before the parenthesis do not prevent the tip. Two calls are open here: the first ")"
    // ends the inner one and leaves a tip for printf, and the second leaves only the unknown
    // function, which has none.
    editors.Type("printf  (s, strlen(s");
    EXPECT_NE(tipPosition(), -1);
    ide.Screenshot("inner-call-tip");
    editors.Type(")");
    EXPECT_NE(tipPosition(), -1);
    ide.Screenshot("outer-call-tip");
    editors.Type(")");
    EXPECT_EQ(tipPosition(), -1);
}

// A Ctrl key that runs no command would put its control character into the file: Ctrl+M a lone CR,
// Ctrl+W 0x17. Ctrl+I is a tab.
TEST(Editing, ControlKeysWithoutACommandEnterNothing) {
    struct Stroke {
        int key;
        bool shift;
    };
    std::vector<Stroke> strokes;
    for (const char key : std::string_view{"EMQW0123456789"}) strokes.push_back({key, false});
    for (const char key : std::string_view{"ABCDEFGHIMNOPQRSVWXY0123456789"}) strokes.push_back({key, true});
    for (const int key : {VK_RETURN, VK_SPACE, VK_OEM_MINUS, VK_OEM_PLUS, VK_OEM_1, VK_OEM_3, VK_OEM_7,
                          VK_OEM_COMMA, VK_OEM_PERIOD}) {
        strokes.push_back({key, false});
        strokes.push_back({key, true});
    }
    // Scintilla's own commands move the caret and enter nothing either.
    for (const int key : {VK_OEM_2, VK_OEM_4, VK_OEM_5, VK_OEM_6}) strokes.push_back({key, false});

    Ide ide;
    const Editors editors = StartWith(ide, "");
    std::ptrdiff_t letters = 0;
    for (const auto& [key, shift] : strokes) {
        if (shift) {
            ide.PressKeys({VK_CONTROL, VK_SHIFT, key});
        } else {
            ide.PressKeys({VK_CONTROL, key});
        }
        // The letter shows that the stroke before it has been dealt with, since input is handled
        // in order. Without it, a check right after the stroke could run before any character had
        // arrived.
        ide.PressKeys({'Q'});
        ++letters;
        const std::string stroke = CatStrings("Ctrl", shift ? "+Shift" : "", " and key ", key);
        ide.WaitFor(CatStrings("the letter after ", stroke),
                    [&] { return std::ranges::count(editors.Text(), 'q') == letters; });
        const std::string text = editors.Text();
        // The cast is needed because iscntrl is undefined for negative values, which a char above
        // 127 can have.
        if (std::ranges::any_of(text, [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); })) {
            ADD_FAILURE() << stroke << " gave " << testing::PrintToString(text);
            // The text is emptied and the count restarted, so that one failing stroke is not
            // reported again for all that follow.
            editors.Scintilla().Send(SCI_CLEARALL);
            letters = 0;
        }
    }
    ide.Run(IDM_SELECT_ALL);
    // The tab replaces the selected letters, so it must be all that is left in the text and in the
    // saved file.
    ide.PressKeys({VK_CONTROL, 'I'});
    ide.WaitFor("the tab", [&] { return editors.Text() == "\t"; });
    ide.Run(IDM_SAVE);
    EXPECT_EQ(ide.Read("a.c"), "\t");
    // No stroke may have opened another file either.
    EXPECT_EQ(editors.Tabs(), StringList{"a.c"});
}

TEST(Editing, HoveringShowsALibraryPrototypeInCAndListingsOnly) {
    const struct {
        const char* file;
        bool shown;
    } cases[] = {{"a.c", true}, {"a.h", true}, {"a.ls", true}, {"a.s", false}, {"a.txt", false}};
    Ide ide;
    ide.Start();
    const Editors editors{ide};
    const auto notify = [&](int code, Sci_Position position) {
        ide.Do([code, position, window = editors.Window(), control = editors.Scintilla()] {
            // The notice is sent to the editor's window in Scintilla's name, so the test depends
            // neither on the real mouse nor on the hover time.
            SCNotification notification{.nmhdr = {control.Handle(), 0, static_cast<UINT>(code)}};
            notification.position = position;
            SendPointer(window, WM_NOTIFY, 0, &notification);
        });
    };
    for (const auto& [file, shown] : cases) {
        ide.Write(file, " x = strcpy(d, s);");
        editors.Open(file);
        const Control control = editors.Scintilla();
        // Position 8 is the "c" in " x = strcpy(d, s);", as the name covers positions 5 to 10.
        notify(SCN_DWELLSTART, 8);
        EXPECT_EQ(control.Send(SCI_CALLTIPACTIVE) != 0, shown) << file;
        notify(SCN_DWELLEND, 8);
        EXPECT_FALSE(control.Send(SCI_CALLTIPACTIVE)) << file;
    }
}

TEST(Editing, ACurlyBraceBesideTheCaretLightsItsIndentGuide) {
    Ide ide;
    const Editors editors = StartWith(ide, "f()\r\n{\r\n    if (x) {\r\n    }\r\n}");
    const Control control = editors.Scintilla();
    const auto guideAfter = [&](std::string_view text, LRESULT wanted) {
        const auto end = static_cast<int>(editors.Text().find(text) + text.size());
        editors.Select(end, end);
        // The highlight may follow the move of the caret with a delay, so it is waited for.
        ide.WaitFor(CatStrings("the guide after ", text),
                    [&] { return control.Send(SCI_GETHIGHLIGHTGUIDE) == wanted; });
    };
    // The guide is at the column of the brace beside the caret, not of its partner: 4 for the
    // closing brace, 11 for the opening one in "    if (x) {". Beside a round parenthesis it is 0,
    // which means none.
    guideAfter("    }", 4);
    guideAfter("(x", 0);
    guideAfter("(x) {", 11);
    guideAfter("(x)", 0);
}

// A C keyword's help is a help file, which reports for itself when it is missing.
TEST(Editing, AltDoubleClickSelectsAWordAndOpensItsHelp) {
    const struct {
        const char* file;
        const char* word;
        const char* help;
    } cases[] = {{"a.s", "nop", "nop is an N16 instruction."}, {"a.c", "while", nullptr}};
    Ide ide;
    ide.Start();
    const Editors editors{ide};
    const auto withAltDown = [](auto action) {
        // The key state belongs to a thread, so it is set within the action, on the application's
        // thread and just before the messages that depend on it.
        return [action] {
            BYTE keys[256] = {};
            keys[VK_MENU] = 0x80;
            SetKeyboardState(keys);
            action();
        };
    };
    for (const auto& [file, word, help] : cases) {
        ide.Write(file, CatStrings(word, "\r\nmore\r\n"));
        editors.Open(file);
        // Moves the caret away from the word, so that the selection checked below can only come
        // from the double click.
        editors.GoToLine(3);
        ide.BeginDoing(withAltDown([control = editors.Scintilla()] {
            // The point lies at the second character of the first line. Scintilla recognises a
            // double click by itself from two presses close together, so plain button messages are
            // enough.
            const LPARAM point = MAKELPARAM(control.Send(SCI_POINTXFROMPOSITION, 0, 1), 4);
            for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP})
                control.Send(message, 0, point);
        }));
        // For "while" no message box is expected, and Finish fails if one comes up.
        if (help) ide.Answer(help);
        ide.Finish();
        EXPECT_EQ(editors.SelectedText(), word);
    }

    // Without a selection the double click asks for nothing.
    editors.Open("a.s");
    editors.Select(1, 1);
    // Only the notice is sent here, since real presses would select the word. Finish fails if a
    // message box asks about it.
    ide.BeginDoing(withAltDown([window = editors.Window(), control = editors.Scintilla()] {
        SCNotification notification{.nmhdr = {control.Handle(), 0, SCN_DOUBLECLICK}};
        notification.position = 1;
        SendPointer(window, WM_NOTIFY, 0, &notification);
    }));
    ide.Finish();
    EXPECT_EQ(editors.SelectedText(), "");
}

TEST(Editing, MovesByBookmarksAndDirectives) {
    Ide ide;
    const Editors editors = StartWith(ide, "#if A\n#if B\n#endif\n#else\n#endif\nend");
    editors.GoToLine(2);
    ide.Run(IDM_TOGGLE_BOOKMARK);
    // The only bookmark is on the caret's own line, which does not count as another one.
    ide.Begin(IDM_NEXT_BOOKMARK);
    ide.Answer("No other Bookmark");
    editors.GoToLine(4);
    ide.Run(IDM_TOGGLE_BOOKMARK);
    ide.Run(IDM_NEXT_BOOKMARK);
    EXPECT_EQ(editors.CaretLine(), 2);
    ide.Run(IDM_TOGGLE_BOOKMARK);
    ide.Run(IDM_SELECT_TO_BOOKMARK);
    EXPECT_EQ(editors.SelectedText(), "#if B\n#endif\n");
    ide.Begin(IDM_NEXT_BOOKMARK);
    ide.Answer("No other Bookmark");

    ide.Run(IDM_PREVIOUS_DIRECTIVE);
    EXPECT_EQ(editors.CaretLine(), 1);
    RunAsAccelerator(ide, IDA_NEXT_DIRECTIVE);
    ide.Run(IDM_SELECT_TO_NEXT_DIRECTIVE);
    EXPECT_EQ(editors.SelectedText(), "#else\n");
    editors.GoToLine(6);
    ide.Begin(IDM_NEXT_DIRECTIVE);
    ide.Answer("Matching Preprocessor directive not found");
}

void PutOnClipboard(std::string_view text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // CF_TEXT ends at a NUL, which takes one byte more than the text; an empty text is thus a
    // block of a single NUL. The clipboard requires movable memory.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    char* bytes = static_cast<char*>(GlobalLock(block));
    std::copy(text.begin(), text.end(), bytes);
    bytes[text.size()] = '\0';
    GlobalUnlock(block);
    // From here on the block belongs to the system, so it is not freed.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

// The text takes the selection's place with CR LF made LF, and an empty one removes the selection.
TEST(Editing, PasteReplacesTheSelectionWithTheClipboardText) {
    Ide ide;
    const Editors editors = StartWith(ide, "one two");
    const struct {
        std::string_view clipboard;
        // Only the pair CR LF becomes LF; the lone CR after "b" stays.
        std::string_view text;
    } cases[] = {{"a\r\nb\rc\n", "one a\nb\rc\n"}, {"", "one "}};
    for (const auto& [clipboard, text] : cases) {
        editors.Select("two");
        PutOnClipboard(clipboard);
        ide.Run(IDM_PASTE);
        EXPECT_EQ(editors.Text(), text) << clipboard;
        // Brings back "two" for the next case to select.
        ide.Run(IDM_UNDO);
    }
}

TEST(Editing, EditKeysGoWhereTheFocusIs) {
    Ide ide;
    ide.Write("more.txt", "3\r\n4");
    const Editors editors = StartWith(ide, "1\r\n2");
    const PopupWindow menu = editors.ContextMenu();
    // Nothing is selected or changed yet, so there is nothing to cut or undo.
    EXPECT_FALSE(menu.IsEnabled(IDM_CUT) || menu.IsEnabled(IDM_UNDO));
    menu.Choose(IDM_SELECT_ALL);
    ide.Finish();
    // Cutting everything and pasting it back turns "1\r\n2" into "1\n2" and leaves the caret at
    // the end, where the inserted file follows, also with LF.
    for (const int key : {IDA_CUT, IDA_PASTE}) RunAsAccelerator(ide, key);
    ide.Begin(IDM_INSERT_FILE);
    ide.ChooseFile("Insert File", "more.txt");
    ide.Finish();
    EXPECT_EQ(editors.Text(), "1\n23\n4");

    ide.Do([&] {
        ide.Export<decltype(&::CreateTabbedUser)>("CreateTabbedUser")(static_cast<int>(OutputTab::Analyzer));
    });
    const HWND outputTabs = ide.Export<decltype(&GethWndTab)>("GethWndTab")();
    const Control analyzer{FindWindowExA(outputTabs, nullptr, "Edit", nullptr)};
    // A control without text of its own leaves the keys to the active editor; an edit control takes them.
    editors.Select("23");
    // SetFocus works only for windows of the calling thread, so each change of focus goes through
    // Do.
    ide.Do([=] { SetFocus(outputTabs); });
    RunAsAccelerator(ide, IDA_CUT);
    EXPECT_EQ(editors.Text(), "1\n\n4");
    ide.Do([=] { SetFocus(analyzer.Handle()); });
    RunAsAccelerator(ide, IDA_PASTE);
    // The text cut from the editor arrives in the edit control, while the editor keeps its gap.
    EXPECT_EQ(analyzer.Text(), "23");
    // This undoes the paste in the edit control alone. With the focus back on the tabs, the same
    // key undoes the cut in the editor.
    RunAsAccelerator(ide, IDA_UNDO);
    EXPECT_EQ(analyzer.Text(), "");
    EXPECT_EQ(editors.Text(), "1\n\n4");
    ide.Do([=] { SetFocus(outputTabs); });
    RunAsAccelerator(ide, IDA_UNDO);
    EXPECT_EQ(editors.Text(), "1\n23\n4");
}

}  // namespace
}  // namespace vurl::test
