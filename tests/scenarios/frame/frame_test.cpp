/*
 * Starts the IDE with a prepared configuration, works it through its commands and dialogs, and
 * checks the main window, menus, toolbar, output pane, configuration file and exported plug-in
 * functions. A test owns one Ide: files and settings that the start must see are put in place
 * first, then the program is started. Commands that bring up a box are sent with Begin, so that
 * the test can go on to answer it. Finish stands between a command and the checks that depend on
 * its outcome. The settings tests close the program and then read the configuration, and one of
 * them starts it a second time on the same Ide.
 */
#include "resources/frame.h"

#include <SciLexer.h>
#include <Scintilla.h>
#include <gmock/gmock.h>
#include <shlobj.h>

#include "base/win/files.h"
#include "base/win/window.h"
#include "resources/editor.h"
#include "resources/targets.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/ide.h"
#include "tests/scenarios/driver/tree.h"
#include "vurl/lexer_messages.h"
#include "vurl/services.h"

namespace vurl::test {
namespace {

using testing::StartsWith;

TEST(Frame, StartsWithItsDefaultsAndLeavesNoTrace) {
    Ide ide;
    // With no configuration file the values checked below can come from nowhere but the program's
    // own defaults.
    RemoveFile(ide.ConfigPath());
    ide.Start();
    ide.Screenshot("frame");

    EXPECT_EQ(ide.Title(), "Vurl N16");
    const RECT place = WindowRect(ide.MainWindow());
    // The last two numbers are edges, not sizes: the default window is 490 wide and 390 high.
    EXPECT_EQ((std::vector{place.left, place.top, place.right, place.bottom}),
              (std::vector<LONG>{10, 10, 500, 400}));
    for (const int on : {IDM_PROJECT_DEPENDENCIES, IDM_AUTO_ERRORS, IDM_ABBREVIATE_NAMES,
                         IDM_UPDATE_FILE_STATUS, IDM_TREE_TIPS}) {
        EXPECT_TRUE(ide.IsMenuChecked(on)) << on;
    }
    // Saving the configuration on exit is among the options that are off, which is why the exit at
    // the end must leave no configuration file behind.
    for (const int off : {IDM_AUTO_SAVE, IDM_BACKUP_ON_EDIT, IDM_SAVE_CONFIG_ON_EXIT, IDM_LOAD_ASSOCIATIONS,
                          IDM_DO_NOT_STOP_ON_ERRORS}) {
        EXPECT_FALSE(ide.IsMenuChecked(off)) << off;
    }
    EXPECT_FALSE(ide.IsMenuEnabled(IDM_MISRA_OPTIONS));
    // No TargetHelp is set here, and the item has no text. ServesPlugIns sets one and finds "On
    // &Target".
    EXPECT_EQ(ide.MenuText(IDM_HELP_TARGET), "");
    EXPECT_TRUE(ide.IsButtonEnabled(IDM_OPEN));
    EXPECT_FALSE(ide.IsButtonEnabled(IDM_BUILD));

    // The compiler appends to the capture file, which an earlier run may have left behind.
    ASSERT_TRUE(SafeWriteFile(TempFileName(), "an older listing\r\n"));
    ide.Begin(IDM_ABOUT);
    const DialogWindow about = ide.Dialog("About Vurl");
    EXPECT_EQ(about.Item(IDC_ABOUT_VERSION).Text(), "V9.1.7 ");
    EXPECT_TRUE(Contains(about.Item(IDC_ABOUT_COMPILER).Text(), "N16"));
    // Checked while the box is still up: the capture file must be gone as soon as the compiler's
    // answer has been read, not first when the box closes.
    EXPECT_FALSE(FileExists(TempFileName()));
    about.Close(IDOK);

    ide.Begin(IDM_EXIT);
    EXPECT_EQ(ide.WaitForExit(), 0);
    EXPECT_FALSE(FileExists(ide.ConfigPath()));
}

TEST(Frame, ConfigurationComesBackAtTheNextStart) {
    Ide ide;
    // A section that the program does not know must survive the rewriting of the file. The two
    // colors are seeded in different forms, and come back differently below.
    ide.SetConfig("Foreign", "Key", "kept");
    ide.SetConfig("Colors", "Comments", "0x0000ff");
    ide.SetConfig("Colors", "C_Keyword", "123456");
    ide.Launch();
    // Against the defaults checked in the first test, these commands turn IDM_AUTO_SAVE and
    // IDM_SAVE_CONFIG_ON_EXIT on, and the other two off. Saving on exit must be on, or the exit
    // below would store none of this.
    for (const int command :
         {IDM_AUTO_SAVE, IDM_AUTO_ERRORS, IDM_ABBREVIATE_NAMES, IDM_SAVE_CONFIG_ON_EXIT}) {
        ide.Begin(command);
    }
    // This option is expected in the file while the program still runs, so it is waited for here
    // and not read after the exit.
    ide.Begin(IDM_LOAD_ASSOCIATIONS);
    ide.WaitFor("the preference at once",
                [&] { return ide.Config().Read("OPTIONS", "PREFERENCES") == "NO"; });
    // MoveWindow takes a size, while the place is compared by its edges: 40 + 700 = 740 and 50 +
    // 500 = 550 are what the second start must show.
    MoveWindow(ide.MainWindow(), 40, 50, 700, 500, TRUE);
    ide.Begin(IDM_EXIT);
    ASSERT_EQ(ide.WaitForExit(), 0);

    const Profile config = ide.Config();
    EXPECT_EQ(config.Read("Foreign", "Key"), "kept");
    // The color is read as a number and written anew, so 0x0000ff loses its leading zeros and
    // gains a remark.
    EXPECT_EQ(config.Read("Colors", "Comments"), "0xff    /* Color for Comments */");
    // 123456 is not taken in either reading: as a decimal number it would come back as 0x1e240, as
    // a hexadecimal one as 0x123456.
    EXPECT_THAT(config.Read("Colors", "C_Keyword"), StartsWith("0xff0000 "));
    EXPECT_GE(config.ReadInt("Fonts", "Size"), 60) << "derived from the font in use";

    // The same Ide is started again, on the configuration that the first run has just written.
    ide.Start();
    EXPECT_TRUE(ide.IsMenuChecked(IDM_AUTO_SAVE));
    EXPECT_FALSE(ide.IsMenuChecked(IDM_AUTO_ERRORS));
    EXPECT_FALSE(ide.IsMenuChecked(IDM_ABBREVIATE_NAMES));
    EXPECT_FALSE(ide.IsMenuChecked(IDM_LOAD_ASSOCIATIONS));
    const RECT place = WindowRect(ide.MainWindow());
    EXPECT_EQ((std::vector{place.left, place.top, place.right, place.bottom}),
              (std::vector<LONG>{40, 50, 740, 550}));
}

TEST(Frame, AMaximizedWindowComesBackMaximized) {
    Ide ide;
    // The first setting opens the window maximized. The second has the exit write the window's
    // state back, so that a state wrongly taken from the minimized window would show in the last
    // check.
    ide.SetConfig("VurlWindow", "Maximize", "YES");
    ide.SetConfig("Options", "Save_on_Exit", "YES");
    ide.Start();
    EXPECT_TRUE(IsZoomed(ide.MainWindow()));
    ide.Screenshot("maximized", GetDesktopWindow());
    // Restored from the task bar it is maximized again, and is stored so.
    for (const WPARAM command : {SC_MINIMIZE, SC_RESTORE})
        SendMessageA(ide.MainWindow(), WM_SYSCOMMAND, command, 0);
    ide.Finish();
    EXPECT_TRUE(IsZoomed(ide.MainWindow()));
    ide.Begin(IDM_EXIT);
    ASSERT_EQ(ide.WaitForExit(), 0);
    EXPECT_EQ(ide.Config().Read("VurlWindow", "Maximize"), "YES");
}

// A damaged place: beyond 16 bits, on no screen, and with its right edge left of its left one.
TEST(Frame, AStoredPlaceThatCannotBeShownOpensInSight) {
    Ide ide;
    for (const auto& [key, value] :
         {std::pair{"Left", "70000"}, {"Top", "5000"}, {"Right", "4000"}, {"Bottom", "5300"}})
        ide.SetConfig("VurlWindow", key, value);
    ide.Start();
    const RECT place = WindowRect(ide.MainWindow());
    // The height is kept, 5300 - 5000 = 300. The width would be 4000 - 70000, which is negative,
    // and comes out as 400. The corner moves to the origin of the screen.
    EXPECT_EQ((std::vector{place.left, place.top, place.right, place.bottom}),
              (std::vector<LONG>{0, 0, 400, 300}));
}

TEST(Frame, UnwritableConfigurationIsReportedButDoesNotHoldUpClosing) {
    Ide ide;
    ide.SetConfig("Options", "Save_on_Exit", "YES");
    // The attribute can be set only after SetConfig, which has to write the file itself.
    SetFileAttributesA(ide.ConfigPath().c_str(), FILE_ATTRIBUTE_READONLY);
    ide.Start();

    ide.Begin(IDM_SAVE_CONFIG);
    ide.Answer("Can't write " + ide.ConfigPath());
    // Save_on_Exit is set, so this exit meets the same unwritable file. No answer is given here: a
    // box at this point would keep the program from ending.
    ide.Begin(IDM_EXIT);
    EXPECT_EQ(ide.WaitForExit(), 0);
}

TEST(Frame, ToolbarFollowsTheEditorTheClipboardAndTheProject) {
    Ide ide;
    ide.Write("a.c", "int word;\r\nint other = word;\r\n");
    const std::string project = ide.CopySample();
    // An empty clipboard is what lets the first check expect IDM_PASTE gray. EmptyClipboard works
    // only between opening and closing it.
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    ide.Start(ide.Path("a.c"));
    const Editors editors{ide};
    // Lets the program finish its work before looking at the buttons. A button in neither list is
    // not checked, so a call names just those that the last step concerns; the id is printed when
    // one fails.
    const auto expectButtons = [&](std::initializer_list<int> enabled, std::initializer_list<int> gray) {
        ide.Finish();
        for (const int id : enabled) EXPECT_TRUE(ide.IsButtonEnabled(id)) << id;
        for (const int id : gray) EXPECT_FALSE(ide.IsButtonEnabled(id)) << id;
    };
    // A file is open without a project, so it can be compiled but there is nothing to build.
    // Nothing is selected, changed or searched for yet, which keeps the editing and repeat-search
    // buttons gray.
    expectButtons({IDM_SAVE, IDM_SAVE_ALL, IDM_PRINT, IDM_COMPILE, IDM_SEARCH, IDM_DEBUGGER},
                  {IDM_BUILD, IDM_REBUILD_ALL, IDM_CUT, IDM_COPY, IDM_PASTE, IDM_UNDO, IDM_REDO,
                   IDM_SEARCH_NEXT, IDM_SEARCH_PREVIOUS});

    // The toolbar draws no background of its own: beside its last button lies the frame's.
    COLORREF strip = 0;
    ide.Do([&] {
        const HWND toolbar = GetDlgItem(ide.MainWindow(), IDC_TOOLBAR);
        RECT last{};
        // The message takes an index that counts from 0, so the last button is the count less one.
        SendPointer(toolbar, TB_GETITEMRECT, SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0) - 1, &last);
        // Painting that is still pending is done now, since GetPixel reads what is on the screen
        // at that moment.
        UpdateWindow(ide.MainWindow());
        const HDC dc = GetDC(toolbar);
        // The point lies 20 pixels to the right of the last button, at half its height, where no
        // button covers the background.
        strip = GetPixel(dc, last.right + 20, (last.top + last.bottom) / 2);
        ReleaseDC(toolbar, dc);
    });
    EXPECT_EQ(strip, GetSysColor(COLOR_BTNFACE));

    // A selection enables cutting and copying, and the copy fills the clipboard, which enables
    // pasting. Copying changes no text, so undo stays gray.
    editors.Select("word");
    ide.Run(IDM_COPY);
    expectButtons({IDM_CUT, IDM_COPY, IDM_PASTE}, {IDM_UNDO});
    // The letter replaces the selected word: there is a change to undo, and no selection left to
    // cut or copy.
    editors.Type("x");
    expectButtons({IDM_UNDO, IDM_PASTE}, {IDM_CUT, IDM_COPY, IDM_REDO});
    ide.Run(IDM_UNDO);
    expectButtons({IDM_REDO}, {IDM_SEARCH_NEXT});

    ide.Begin(IDM_SEARCH);
    ide.Dialog("Search").SetText(IDC_FIND_TEXT, "word").Close(IDC_FIND_OK);
    // The search has given a text to look for, so it can now be repeated in both directions.
    expectButtons({IDM_SEARCH_NEXT, IDM_SEARCH_PREVIOUS}, {});

    // The run-tool buttons follow the project as it opens and closes.
    ide.Write(project, ide.Read(project) + "\r\n[EXTTOOL]\r\nCmd=lint.bat\r\n");
    // The new section is so far only in the project file on disk. Its button has to wait until the
    // project is loaded.
    expectButtons({}, {IDM_USER_COMMAND, IDM_DEBUGGER1});
    ide.Begin(IDM_LOAD_PROJECT);
    ide.ChooseFile("Open Project", project);
    // The buttons for saving, compiling and searching, which a.c had enabled, are gray again once
    // the project has opened.
    expectButtons({IDM_BUILD, IDM_REBUILD_ALL, IDM_USER_COMMAND, IDM_DEBUGGER},
                  {IDM_SAVE, IDM_COMPILE, IDM_SEARCH});

    // Only the project and its commands set them, and every other message leaves them: grayed here by
    // hand, they stay gray until the project closes.
    const HWND toolbar = GetDlgItem(ide.MainWindow(), IDC_TOOLBAR);
    for (const int id : {IDM_USER_COMMAND, IDM_DEBUGGER}) SendMessageA(toolbar, TB_ENABLEBUTTON, id, FALSE);
    ide.Run(IDM_SHOW_OUTPUT_PANE);
    expectButtons({IDM_BUILD}, {IDM_USER_COMMAND, IDM_DEBUGGER});
    ide.Run(IDM_CLOSE_PROJECT);
    // Closing sets the buttons afresh, so IDM_DEBUGGER comes back although it was grayed by hand,
    // while IDM_USER_COMMAND goes with the project that defined its tool.
    expectButtons({IDM_DEBUGGER}, {IDM_BUILD, IDM_USER_COMMAND});
}

// The browser that the system names for web addresses, for as long as it stands.
class RegisteredBrowser {
public:
    // Writes the unnamed value of the key, where Windows looks for the command. The entry under
    // the current user takes precedence over the machine's and needs no administrator rights. The
    // size counts the terminating zero, as REG_SZ data must.
    explicit RegisteredBrowser(const std::string& command) {
        RegSetKeyValueA(HKEY_CURRENT_USER, kKey, nullptr, REG_SZ, command.c_str(),
                        static_cast<DWORD>(command.size() + 1));
    }
    // The destructor removes the key, so a copy that went first would take the entry from under
    // the other one.
    RegisteredBrowser(const RegisteredBrowser&) = delete;
    RegisteredBrowser& operator=(const RegisteredBrowser&) = delete;
    // Removes the tree from "http" down, since the key that was written lies three levels below
    // it.
    ~RegisteredBrowser() { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Classes\\http"); }

private:
    static constexpr char kKey[] = "Software\\Classes\\http\\shell\\open\\command";
};

// Help that cannot be opened is left to the help system, and a web browser that does not start or a
// folder that cannot be entered changes nothing: no box of ours comes up for any of them.
TEST(Frame, WhatCannotBeOpenedStartedOrEnteredChangesNothing) {
    Ide ide;
    const RegisteredBrowser browser{"\"c:\\no such place\\browser.exe\" %1"};
    const std::string project = ide.CopySample();
    // Made before the start: the news of a folder made while the browser is up can reach it late,
    // and take its selection back to the desktop.
    const std::string gone = ide.Path("gone");
    ASSERT_TRUE(CreateDirectoryA(gone.c_str(), nullptr));
    ide.Start(project);
    for (const int command : {IDM_HELP_VURL, IDM_HELP_C}) ide.Run(command);
    // The item must be there under its name, or running its command below would prove nothing.
    ASSERT_EQ(ide.MenuText(IDM_WEB_SITE), "&WebSite");
    ide.Run(IDM_WEB_SITE);

    const std::string before = CurrentDirectory();
    ide.Begin(IDM_WORKING_DIRECTORY);
    const DialogWindow folders = ide.Dialog("Set Working Directory");
    // TRUE says that the pointer is a path and not an item identifier list.
    ide.Do([&] { SendPointer(folders.Handle(), BFFM_SETSELECTIONA, TRUE, gone.c_str()); });
    // The folder goes after it has been selected and before OK is pressed, so the dialog hands
    // back a path that can no longer be entered.
    ASSERT_TRUE(RemoveDirectoryA(gone.c_str()));
    folders.Close(IDOK);
    ide.Finish();
    EXPECT_EQ(CurrentDirectory(), before);
    EXPECT_TRUE(Tree{ide}.Has({ide.Path("")})) << "the project's directory stays";
}

TEST(Frame, ServesPlugIns) {
    Ide ide;
    ide.SetHost("TargetHelp", "n16.hlp");
    ide.Start();
    EXPECT_EQ(ide.MenuText(IDM_HELP_TARGET), "On &Target");

    int answer = 0;
    // The exported function waits for its box to be answered, so it is begun and not run to its
    // end here. It writes to a local variable, which may be read only after Finish.
    ide.BeginDoing([&, confirm = ide.Export<decltype(&::VurlConfirm)>("VurlConfirm")] {
        answer = confirm("Exit", "Save file: ", "a.c", nullptr);
    });
    EXPECT_EQ(ide.Answer("a.c", IDCANCEL), "Exit: Save file: a.c");
    ide.Finish();
    // Cancel is reported to the plug-in as -1, not as the button's own IDCANCEL.
    EXPECT_EQ(answer, -1);

    const std::string longFormat = "%i" + std::string(300, 'x');
    ide.BeginDoing(
        [&, show = ide.Export<decltype(&::VurlNumError)>("VurlNumError")] { show(longFormat.c_str(), 42); });
    // The box shows 127 characters of the 302 that the format yields: "42" and 125 times 'x'.
    // Longer text is cut, not refused.
    EXPECT_EQ(ide.Answer("42"), "Error: 42" + std::string(125, 'x'));

    ide.Do([show = ide.Export<decltype(&::MiddleStatus)>("MiddleStatus")] { show("busy"); });
    EXPECT_EQ(ide.Status(StatusPart::Middle), "busy");

    void* block = ide.Export<decltype(&alloc)>("alloc")(1, &answer);
    // The block begins with a pointer that holds the second argument of alloc, so blocks can be
    // chained. The addresses of two locals serve here as values that are easy to tell apart.
    EXPECT_EQ(*static_cast<void**>(block), &answer);
    // lfree gives back its own second argument, not the link stored in the block, which is
    // &answer.
    EXPECT_EQ(ide.Export<decltype(&lfree)>("lfree")(block, &ide), &ide);
}

// Its controls start as the kernel and the plug-ins expect them: 8-bit, and with the lexer messages
// that Scintilla no longer has.
TEST(Frame, EditingComponentSpeaksAsTheKernelExpects) {
    Ide ide;
    ide.Start();
    const std::string lexerLibrary = ide.InstallPath(".Vurl_Lexers\\LexLkf.dll");
    std::vector<LRESULT> answers;
    std::string language(16, '\0');
    // The window is made, used and released within one callback, because Windows lets only the
    // thread that created a window destroy it.
    ide.Do([&] {
        const UniqueWindow window{
            CreateWindowA("Scintilla", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr)};
        const Control control{window.get()};
        answers.push_back(control.Send(SCI_GETCODEPAGE));
        control.Send(SCI_SETLEXER, SCLEX_CPP);
        answers.push_back(control.Send(SCI_GETLEXER));
        SendPointer(window.get(), SCI_SETLEXERLANGUAGE, 0, "asm");
        answers.push_back(control.Send(SCI_GETLEXER));
        SendPointer(window.get(), SCI_LOADLEXERLIBRARY, 0, lexerLibrary.c_str());
        SendPointer(window.get(), SCI_SETLEXERLANGUAGE, 0, "lkf");
        SendPointer(window.get(), SCI_GETLEXERLANGUAGE, 0, language.data());
    });
    // Code page 0 means single-byte text. The two lexer numbers show that a lexer can be set by
    // its number and by its name.
    EXPECT_EQ(answers, (std::vector<LRESULT>{0, SCLEX_CPP, SCLEX_ASM}));
    // Compared as a C string, since the buffer keeps its 16 characters whatever the length of the
    // name.
    EXPECT_STREQ(language.c_str(), "lkf");
}

// A project that has never been saved gets its view options with its first save, and no file before.
TEST(Frame, ANewProjectKeepsItsViewOptionsForItsFirstSave) {
    Ide ide;
    ide.Start();
    ide.Begin(IDM_NEW_APPLICATION);
    ide.Dialog("Select Target").SetText(IDC_TARGET_NAME, "N16G32").Close(IDC_TARGET_OK);
    ide.ChooseFile("Create New Project", ide.Path("timer.prjn16"));
    ide.Finish();
    ide.Run(IDM_LINE_NUMBERS);
    EXPECT_FALSE(ide.Exists("timer.prjn16"));

    ide.Run(IDM_SAVE_PROJECT);
    ide.Run(IDM_CLOSE_PROJECT);
    // The project was saved with line numbers off. Turning them on while it is closed makes sure
    // that the loading has something to change back; the assertion below confirms it.
    ide.Run(IDM_LINE_NUMBERS);
    ASSERT_TRUE(ide.IsMenuChecked(IDM_LINE_NUMBERS));
    ide.Begin(IDM_LOAD_PROJECT);
    ide.ChooseFile("Open Project", ide.Path("timer.prjn16"));
    ide.Finish();
    EXPECT_FALSE(ide.IsMenuChecked(IDM_LINE_NUMBERS));
    EXPECT_TRUE(ide.IsMenuChecked(IDM_INDENT_GUIDES));
}

TEST(Frame, OutputPaneTakesItsRoomAndGivesItBack) {
    Ide ide;
    ide.Start();
    // The argument counts the tabs from 1 and the tab control counts from 0, so 2 selects the tab
    // with index 1.
    ide.Do([create = ide.Export<decltype(&::CreateTabbedUser)>("CreateTabbedUser")] { create(2); });
    ide.Screenshot("output pane");

    const HWND host = ide.FindChild("TABBEDHOST");
    const HWND tabs = ide.Export<decltype(&GethWndTab)>("GethWndTab")();
    EXPECT_EQ(Height(WindowRect(host)), 100);
    EXPECT_EQ(TabCtrl_GetItemCount(tabs), 6);
    EXPECT_EQ(TabCtrl_GetCurSel(tabs), 1);
    const HWND log = GetDlgItem(tabs, IDC_ANALYZER_PANE);
    EXPECT_TRUE(IsWindowVisible(log));

    // The analysis appends a line for each file that fails, and a large project's log outgrows the
    // edit control's default of some 30,000 characters.
    const std::string line = CatStrings("Can't Analyze ", std::string(58, 'f'), ".c\r\n");
    ide.Do([&] {
        for (int count = 0; count < 1000; ++count) {
            // With nothing selected the next message inserts its text instead of replacing some.
            SendMessageA(log, EM_SETSEL, -1, -1);
            SendPointer(log, EM_REPLACESEL, FALSE, line.c_str());
        }
    });
    // A line has 14 + 58 + 4 = 76 characters, so the log must hold 76,000, well beyond the default
    // limit. Text cut off at a limit would make the length fall short.
    EXPECT_EQ(GetWindowTextLengthA(log), 1000 * static_cast<int>(line.size()));

    // The pane is already open when the frame changes its size: it must take the new width and
    // stay above the status bar.
    MoveWindow(ide.MainWindow(), 10, 10, 800, 600, TRUE);
    EXPECT_EQ(Width(WindowRect(host)), Width(ClientRect(ide.MainWindow())));
    EXPECT_LE(WindowRect(host).bottom, WindowRect(GetDlgItem(ide.MainWindow(), IDC_STATUS_BAR)).top);

    ide.Do([host] { SendMessageA(FindWindowExA(host, nullptr, "BUTTON", nullptr), BM_CLICK, 0, 0); });
    // Closing the pane destroys its window. A pane that was merely hidden would still be found
    // here.
    EXPECT_EQ(ide.FindChild("TABBEDHOST"), nullptr);
}

}  // namespace
}  // namespace vurl::test
