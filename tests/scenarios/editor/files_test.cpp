#include "base/win/files.h"

#include <dlgs.h>
#include <gmock/gmock.h>

#include "base/win/window.h"
#include "resources/editor.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/tree.h"
#include "vurl/services.h"

namespace vurl::test {
namespace {

using namespace std::string_literals;

void SetWritable(const Ide& ide, std::string_view name, bool writable) {
    SetFileAttributesA(ide.Path(name).c_str(), writable ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_READONLY);
}

// The new time lies a millisecond after the old one.
void Rewrite(const Ide& ide, std::string_view name, std::string_view bytes) {
    constexpr FileTime kFrom1601To1970 = 116'444'736'000'000'000;
    const ULARGE_INTEGER time{.QuadPart =
                                  ULONGLONG(*ModificationTime(ide.Path(name)) + kFrom1601To1970 + 10'000)};
    ide.Write(name, bytes);
    const auto file =
        OwnFile(CreateFileA(ide.Path(name).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    const FILETIME written{time.LowPart, time.HighPart};
    ASSERT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &written));
}

void BeginSync(Ide& ide) {
    ide.BeginDoing(ide.Export<decltype(&VurlSync)>("VurlSync"));
}

void Sync(Ide& ide) {
    BeginSync(ide);
    ide.Finish();
}

TEST(EditorFiles, EveryByteSurvivesAndAFileHasOneEditor) {
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += byte == '\n' ? "\r\n"s : std::string(1, static_cast<char>(byte));
    bytes += "\r\r\n" + std::string(5000, 'x');
    Ide ide;
    ide.Write("data.c", bytes + "\nend");
    ide.Write("other\\data.c", "other");
    ide.SetConfig("Options", "Backup", "YES");
    ide.Start();
    const Editors editors{ide};

    editors.Open("data.c");
    EXPECT_EQ(editors.Text(), bytes + "\nend");
    EXPECT_EQ(ide.Read("data.c.sav"), bytes + "\nend");
    editors.Open(UpperCase(ide.Path("other/../data.c")));
    ide.Begin(IDM_OPEN);
    ide.ChooseFile("Open File", ide.Path("data.c"));
    ide.Finish();
    EXPECT_EQ(editors.Tabs(), StringList{"data.c"});

    ide.Do([&] { ChangeToDirectory(ide.Path("other")); });
    editors.Type("a");
    EXPECT_EQ(editors.Tabs(), StringList{"data.c *"});
    ide.Run(IDM_SAVE);
    EXPECT_EQ(editors.Tabs(), StringList{"data.c"});
    EXPECT_EQ(ide.Read("data.c"), "a" + bytes + "\r\nend");
    EXPECT_EQ(ide.Read("other\\data.c"), "other");

    // Read again as text, the doubled line end is one.
    Rewrite(ide, "data.c", bytes);
    Sync(ide);
    ide.Run(IDM_SAVE);
    std::string single = bytes;
    single.erase(single.find("\r\r\n"), 1);
    EXPECT_EQ(ide.Read("data.c"), single);

    editors.Open("data.c");
    EXPECT_EQ(editors.Text(), "other");
}

// A program that ends its lines with CR LF through a text stream writes CR CR LF.
TEST(EditorFiles, AToolsOutputComesBackSingleSpaced) {
    constexpr std::string_view kOutput = "one\r\r\ntwo\r\r\n";
    Ide ide;
    ide.Write("out.txt", "old\r\n");
    ide.Write("more.txt", kOutput);
    ide.Start();
    const Editors editors{ide};
    editors.Open("out.txt");
    Rewrite(ide, "out.txt", kOutput);
    Sync(ide);
    EXPECT_EQ(editors.Text(), "one\r\ntwo\r\n");
    EXPECT_EQ(editors.Scintilla().Send(SCI_GETLINECOUNT), 3);

    editors.GoToLine(3);
    ide.Begin(IDM_INSERT_FILE);
    ide.ChooseFile("Insert File", "more.txt");
    ide.Finish();
    EXPECT_EQ(editors.Scintilla().Send(SCI_GETLINECOUNT), 5);
    ide.Run(IDM_SAVE);
    EXPECT_EQ(ide.Read("out.txt"), "one\r\ntwo\r\none\r\ntwo\r\n");
}

TEST(EditorFiles, ASaveThatFailsOrIsCancelledLosesNothing) {
    Ide ide;
    ide.Write("main.c", "old");
    ide.Start();
    const Editors editors{ide};
    editors.Open("main.c");
    editors.Type("new ");
    SetWritable(ide, "main.c", false);

    ide.Begin(IDM_SAVE);
    ide.Answer("Can't write main.c");
    for (const int command : {IDM_CLOSE, IDM_CLOSE_ALL, IDM_LOAD_PROJECT, IDM_EXIT}) {
        ide.Begin(command);
        EXPECT_EQ(ide.Answer("Save file", IDYES), "Exit Vurl: Save file: main.c ");
        ide.Answer("Can't write main.c");
    }
    ide.Begin(IDM_EXIT);
    ide.Answer("Save file", IDCANCEL);
    ide.Finish();
    EXPECT_EQ(editors.Tabs(), StringList{"main.c *"});
    EXPECT_EQ(ide.Read("main.c"), "old");
    SetWritable(ide, "main.c", true);

    editors.New(0);
    editors.Type("fresh");
    ide.Run(IDM_AUTO_SAVE);
    ide.Begin(IDM_EXIT);
    ide.Dialog("Save File As").Close(IDCANCEL);
    ide.Finish();
    EXPECT_EQ(editors.Tabs(), (StringList{"New C Source File *", "main.c *"}));

    ide.Begin(IDM_EXIT);
    ide.ChooseFile("Save File As", "fresh");
    EXPECT_EQ(ide.WaitForExit(), 0);
    EXPECT_EQ(ide.Read("fresh.c"), "fresh");
    EXPECT_EQ(ide.Read("main.c"), "new old");
}

// The tab of a new text shows the chosen name even where the text is not written.
TEST(EditorFiles, SaveAsTakesTheNameOnlyOnceTheFileIsWritten) {
    Ide ide;
    ide.Write("taken.h", "taken");
    ide.Write("open.h", "open");
    ide.Start(ide.CopySample());
    const Editors editors{ide};
    editors.Open(ide.Path("open.h"));
    editors.New(2);
    editors.Type("text\n");
    const auto saveAs = [&](std::string_view path) {
        ide.Begin(IDM_SAVE_AS);
        ide.ChooseFile("Save File As", path);
    };

    saveAs(ide.Path("taken.h"));
    ide.Answer("Overwrite it ??", IDNO);
    ide.Finish();
    EXPECT_EQ(editors.ActiveTab(), "taken.h *");
    SetWritable(ide, "taken.h", false);
    saveAs(ide.Path("taken.h"));
    ide.Answer("Overwrite it ??", IDYES);
    ide.Answer("Can't write ");
    saveAs(ide.Path("OPEN.h"));
    ide.Answer("open in another editor");
    ide.Finish();
    SetWritable(ide, "taken.h", true);
    EXPECT_EQ(editors.ActiveTab(), "taken.h *");
    EXPECT_EQ(ide.Read("taken.h") + ide.Read("open.h"), "takenopen");
    // The dialog takes a folder that is not there; the write says so.
    saveAs(ide.Path("nowhere\\new.h"));
    ide.Answer("Can't write " + ide.Path("nowhere\\new.h"));
    ide.Finish();

    saveAs("First");
    ide.Finish();
    EXPECT_EQ(editors.ActiveTab(), "first.h");
    saveAs("second.h");
    ide.Finish();
    editors.Type("more");
    EXPECT_EQ(editors.ActiveTab(), "second.h *");
    ide.Run(IDM_SAVE_ALL);
    EXPECT_EQ(ReadWholeFile("first.h"), "text\r\n");
    EXPECT_EQ(ReadWholeFile("second.h"), "text\r\nmore");
}

// A source named on the command line that cannot be read opens nothing, and says nothing.
// Before a command, the box that offers to save names the editor in its title, with at most 257
// characters.
TEST(EditorFiles, TheSaveBeforeACommandNamesTheEditorInItsTitle) {
    Ide ide;
    ide.Start();
    const Editors editors{ide};
    const std::string folder = ide.Path("");
    const std::string path = LowerCase(ide.Path(std::string(258 - folder.size() - 3, 'n') + ".c"));
    ASSERT_EQ(path.size(), 258u);
    editors.New(0);
    editors.Type("int x;");
    ide.Begin(IDM_SAVE_AS);
    ide.ChooseFile("Save File As", path);
    // Its temporary would be longer than a path may be; the new text's tab shows the name all the same.
    ide.Answer("Can't write ");
    ide.Finish();
    ASSERT_EQ(editors.ActiveTab(), path + " *");
    ide.Begin(IDM_COMPILE);
    EXPECT_EQ(ide.Answer("Save Changes before ?", IDCANCEL),
              CatStrings((" " + path).substr(0, 257), ": Save Changes before ?"));
    ide.Finish();
}

TEST(EditorFiles, AnUnreadableSourceOnTheCommandLineOpensNothing) {
    Ide ide;
    ide.Write("vurl.tip", "tip");
    ide.Start("\"missing.c\"");
    const Editors editors{ide};
    ide.Finish();
    EXPECT_TRUE(editors.Tabs().empty());
}

TEST(EditorFiles, ReloadAsksBeforeDroppingChanges) {
    Ide ide;
    ide.Write("a.c", "one\r\n");
    ide.Write("New File", "stranger");
    ide.Write("vurl.tip", "tip");
    ide.Start("readme.txt");
    const Editors editors{ide};
    EXPECT_EQ(editors.Tabs(), StringList{"Tips for Vurl (read only)"});
    Rewrite(ide, "vurl.tip", "better tip");
    Sync(ide);
    EXPECT_EQ(editors.Text(), "better tip");
    EXPECT_TRUE(editors.IsReadOnly());

    editors.New(4);
    Sync(ide);
    EXPECT_EQ(editors.Text(), "");

    editors.Open("a.c");
    editors.Type("mine ");
    Rewrite(ide, "a.c", "two\r\nthree\r\n");
    BeginSync(ide);
    ide.Answer(" File: a.c has been updated.", IDNO);
    ide.Finish();
    EXPECT_EQ(editors.Text(), "mine one\r\n");
    BeginSync(ide);
    ide.Answer("DO YOU WANT TO RELOAD", IDYES);
    ide.Finish();
    EXPECT_EQ(editors.Text(), "two\nthree\n");
    EXPECT_EQ(editors.ActiveTab(), "a.c");
    EXPECT_FALSE(ide.IsMenuEnabled(IDM_UNDO));

    editors.Type("x");
    Sync(ide);
    Rewrite(ide, "a.c", "locked");
    {
        const auto lock = OwnFile(
            CreateFileA(ide.Path("a.c").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        BeginSync(ide);
        ide.Answer("DO YOU WANT TO RELOAD", IDYES);
        ide.Answer("Window a.c SHOULD BE REFRESHED BUT FILE CANNOT BE OPENED ");
    }
    RemoveFile(ide.Path("a.c"));
    Sync(ide);
    EXPECT_EQ(editors.Text(), "two\nxthree\n");
}

// Opening a file that has an editor brings the editor to the front and asks nothing: a change on disk
// waits for the next synchronisation.
TEST(EditorFiles, OpeningAnOpenFileOnlyBringsItToTheFront) {
    Ide ide;
    const std::string project = ide.CopySample();
    ide.Start(project);
    const Tree files{ide};
    const Editors editors{ide};
    const ItemPath main{"Source Files", "main.c"};
    files.DoubleClick(main);
    ide.Finish();
    editors.Type("mine ");
    Rewrite(ide, "src\\main.c", "theirs");
    editors.New(4);
    files.DoubleClick(main);
    ide.Finish();
    EXPECT_EQ(editors.ActiveTab(), "main.c *");
    EXPECT_THAT(editors.Text(), testing::StartsWith("mine "));
    BeginSync(ide);
    ide.Answer(" File: src\\main.c has been updated.", IDNO);
    ide.Finish();
}

// The next Open starts with the filter that names the extension as the chosen name spells it.
TEST(EditorFiles, OpenRemembersTheFilterOfTheExtensionAsTyped) {
    Ide ide;
    ide.Write("boot.s", "start:");
    ide.Write("main.c", "int x;");
    ide.Start();
    const Editors editors{ide};
    const auto openWithFilter = [&](std::string_view name) {
        ide.Begin(IDM_OPEN);
        const Control filters = ide.Dialog("Open File").Item(cmb1);
        const auto chosen = filters.Send(CB_GETCURSEL);
        const auto last = filters.Send(CB_GETCOUNT) - 1;
        ide.ChooseFile("Open File", ide.Path(name));
        ide.Finish();
        return chosen == last ? -1 : chosen;
    };
    EXPECT_EQ(openWithFilter("BOOT.S"), 0);
    EXPECT_EQ(editors.ActiveTab(), "boot.s");
    EXPECT_EQ(openWithFilter("main.c"), -1);
    EXPECT_EQ(openWithFilter("boot.s"), 0);
    EXPECT_EQ(openWithFilter("boot.s"), 0);
    EXPECT_EQ(editors.Tabs(), (StringList{"main.c", "boot.s"}));
}

TEST(EditorFiles, OnlyALinkFileOpenedByItsNameTakesDroppedFiles) {
    Ide ide;
    ide.Write("app.lkf", "+seg .text");
    ide.Write("main.c", "int x;");
    ide.Start();
    const Editors editors{ide};
    const auto takesDrops = [&] {
        return (GetWindowLongA(editors.Window(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
    };
    editors.New(3);
    EXPECT_FALSE(takesDrops());
    editors.Open("main.c");
    EXPECT_FALSE(takesDrops());
    editors.Open("app.lkf");
    EXPECT_TRUE(takesDrops());
}

// A window that keeps the focus, as an editor's would without handing it on to its text.
WNDPROC keptProcedure;
LRESULT CALLBACK KeepTheFocus(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_SETFOCUS ? 0 : CallWindowProcA(keptProcedure, window, message, wParam, lParam);
}

// Where the focus rests on an editor's own window, the synchronisation hands it on to the text and
// shows where the caret stands.
TEST(EditorFiles, SynchronisingGivesTheFocusToTheText) {
    Ide ide;
    ide.Write("a.c", "one\r\ntwo");
    ide.Start();
    const Editors editors{ide};
    editors.Open("a.c");
    editors.GoToLine(2);
    const HWND window = editors.Window();
    const HWND text = editors.Scintilla().Handle();
    const HWND statusBar = GetDlgItem(ide.MainWindow(), IDC_STATUS_BAR);
    // A paint still due would show the caret's place again after the status is emptied.
    ide.Finish();
    ide.Do([&] {
        RedrawWindow(ide.MainWindow(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        keptProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(KeepTheFocus)));
        SetFocus(window);
        SendPointer(statusBar, SB_SETTEXTA, static_cast<WPARAM>(StatusPart::Line), "");
    });
    EXPECT_EQ(ide.Status(StatusPart::Line), "");
    Sync(ide);
    HWND focus = nullptr;
    ide.Do([&] {
        focus = GetFocus();
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(keptProcedure));
    });
    EXPECT_EQ(focus, text);
    EXPECT_EQ(ide.Status(StatusPart::Line), "Line 2");
}

// A tool that rewrites the file of an editor behind the front one leaves the keys where they were.
TEST(EditorFiles, AReloadBehindTheFrontEditorLeavesTheKeysToIt) {
    Ide ide;
    ide.Write("a.c", "old");
    ide.Write("b.c", "front");
    ide.Start();
    const Editors editors{ide};
    editors.Open("a.c");
    editors.Open("b.c");
    Rewrite(ide, "a.c", "new");
    Sync(ide);
    ide.PressKeys({'Q'});
    ide.WaitFor("the letter in the front editor", [&] { return editors.Text() == "qfront"; });
    EXPECT_EQ(editors.Tabs(), (StringList{"b.c *", "a.c"}));
    editors.Open("a.c");
    EXPECT_EQ(editors.Text(), "new");
}

// A save that was cut short may have left the only copy of a text: the user is told where it lies,
// once.
TEST(EditorFiles, ALeftoverOfAnEarlierSaveIsNamedOnce) {
    Ide ide;
    ide.Write("a.c", "one");
    ide.Write("~a.c.tmp", "lost");
    ide.Write("~a.c.1.tmp", "on");
    ide.Start();
    const Editors editors{ide};
    editors.Open("a.c");
    editors.Type("x");
    ide.Begin(IDM_SAVE);
    const std::string told = ide.Answer("\\work\\~a.c.tmp\nIt may hold text that no other file has");
    EXPECT_THAT(told, testing::StartsWith("Vurl: A save that was cut short left the file "));
    ide.Finish();
    editors.Type("y");
    ide.Run(IDM_SAVE);
    EXPECT_EQ(ide.Read("a.c"), "xyone");
    EXPECT_EQ(ide.Read("~a.c.tmp"), "lost");
    EXPECT_FALSE(ide.Exists("~a.c.1.tmp"));
}

// Every kill during a save of new text keeps one more leftover; however many there are, the save goes
// through, and those it keeps are named in one box.
TEST(EditorFiles, ManyLeftoversNeitherBlockTheSaveNorEachGetABox) {
    constexpr int kLeftovers = 18;
    Ide ide;
    ide.Write("a.c", "one");
    for (int number = 0; number < kLeftovers; ++number) {
        ide.Write(number == 0 ? std::string{"~a.c.tmp"} : CatStrings("~a.c.", number, ".tmp"),
                  CatStrings("round ", number, " of other text"));
    }
    ide.Start();
    const Editors editors{ide};
    editors.Open("a.c");
    editors.Type("x");
    ide.PressKeys({VK_CONTROL, 'S'});
    const std::string told = ide.Answer("Saves that were cut short left 18 files:");
    ide.Finish();
    EXPECT_EQ(ide.Read("a.c"), "xone");
    EXPECT_EQ(editors.Tabs(), StringList{"a.c"});
    for (int number = 0; number < kLeftovers; ++number) {
        const std::string name = number == 0 ? std::string{"~a.c.tmp"} : CatStrings("~a.c.", number, ".tmp");
        EXPECT_THAT(told, testing::HasSubstr(CatStrings("\\work\\", name, '\n'))) << name;
        EXPECT_EQ(ide.Read(name), CatStrings("round ", number, " of other text"));
    }

    // Named once: the next save shows nothing.
    editors.Type("y");
    ide.Run(IDM_SAVE);
    EXPECT_EQ(ide.Read("a.c"), "xyone");
}

// The user would count on a copy that is not there.
TEST(EditorFiles, ABackupThatCannotBeWrittenIsReported) {
    Ide ide;
    ide.Write("b.c", "new");
    ide.Write("b.c.sav", "old");
    SetWritable(ide, "b.c.sav", false);
    ide.SetConfig("Options", "Backup", "YES");
    ide.Start();
    const Editors editors{ide};
    ide.Begin(IDM_OPEN);
    ide.ChooseFile("Open File", ide.Path("b.c"));
    ide.Answer(CatStrings("Can't write ", LowerCase(ide.Path("b.c.sav"))));
    ide.Finish();
    EXPECT_EQ(editors.Text(), "new");
    EXPECT_EQ(ide.Read("b.c.sav"), "old");
}

// The automatic link file is the project's name in lower case; another spelling is some other file's.
TEST(EditorFiles, TheAutomaticLinkFileIsReadOnlyByItsOwnName) {
    Ide ide;
    ide.Start(ide.CopySample());
    ide.Write("thermostat.lkf", "+seg .text");
    const Editors editors{ide};
    editors.Open("Thermostat.lkf");
    EXPECT_FALSE(editors.IsReadOnly());
    ide.Run(IDM_CLOSE);
    editors.Open("thermostat.lkf");
    EXPECT_TRUE(editors.IsReadOnly());

    // Saving is refused in one way, however it is asked for; typing in another.
    ide.PressKeys({VK_CONTROL, 'S'});
    ide.Answer("File In Read Only Mode");
    editors.TabMenu(0).Choose(IDM_TAB_SAVE);
    ide.Answer("File In Read Only Mode");
    ide.Begin(IDM_SAVE_ALL);
    ide.Answer("File In Read Only Mode");
    ide.BeginDoing([control = editors.Scintilla()] { control.Send(WM_CHAR, 'q'); });
    ide.Answer("File is READ ONLY");
    ide.Finish();
    EXPECT_EQ(ide.Read("thermostat.lkf"), "+seg .text");
}

TEST(EditorFiles, AReadOnlyEditorRefusesEveryChange) {
    Ide ide;
    ide.Write("a.c", "text");
    ide.SetConfig("Options", "Backup", "YES");
    ide.Start();
    const Editors editors{ide};
    ide.Begin(IDM_OPEN_READ_ONLY);
    ide.ChooseFile("Open (Read Only) File", "a.c");
    ide.Run(IDM_SELECT_ALL);

    for (const int command : {IDM_CUT, IDM_PASTE, IDM_DELETE}) {
        ide.Begin(command);
        ide.Answer("File is READ ONLY !");
    }
    // The control refuses both the removal of the selection and the letter: it is still one attempt.
    ide.BeginDoing([control = editors.Scintilla()] { control.Send(WM_CHAR, 'x'); });
    ide.Answer("File is READ ONLY");
    ide.Begin(IDM_INSERT_FILE);
    ide.ChooseFile("Insert File", "a.c");
    EXPECT_EQ(ide.Answer("READ ONLY"), "Error: File is READ ONLY");
    ide.Begin(IDM_REPLACE);
    const DialogWindow replace = ide.Dialog("Replace");
    replace.SetText(IDC_FIND_TEXT, "t").SetText(IDC_REPLACEMENT, "u").Press(IDC_REPLACE_ALL);
    ide.Answer("File is READ ONLY !");
    replace.Close(IDC_FIND_CANCEL);
    ide.Begin(IDM_SAVE);
    ide.Answer("File In Read Only Mode");
    ide.Finish();

    EXPECT_EQ(editors.Text(), "text");
    EXPECT_EQ(editors.Tabs(), StringList{"a.c (read only)"});
    EXPECT_FALSE(ide.Exists("a.c.sav"));
}

}  // namespace
}  // namespace vurl::test
