/*
 * Drives the project and tools trees of a running IDE with clicks, popups, label edits and drags,
 * then checks the result in the tree, the saved project, the linker's object list and the open
 * editors. A test lays out its files first, starts the IDE on them, and from then on names an item
 * by the labels on its path from the root, where an empty path is the root itself. Actions take
 * effect in the IDE's own thread, so a test calls Finish, or answers the window it expects, before
 * it reads a result. A title that ends in "*" stands for unsaved changes, which is how a test sees
 * that a refused action has changed nothing.
 */
#include "tests/scenarios/driver/tree.h"

#include <gmock/gmock.h>

#include <cstring>

#include "base/win/files.h"
#include "base/win/window.h"
#include "resources/directories.h"
#include "resources/list_dialogs.h"
#include "resources/options.h"
#include "tests/scenarios/driver/editor.h"

namespace vurl::test {
namespace {

using Kind = TreeItemKind;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

const ItemPath kSources{"Source Files"};
const ItemPath kMain{"Source Files", "main.c"};
const ItemPath kSerial{"Source Files", "Drivers", "Serial"};
const ItemPath kUart{"Source Files", "Drivers", "Serial", "uart.c"};

// The path is taken by value, so the constants above stay as they are: Below(kSources, "uart.c")
// yields {"Source Files", "uart.c"}. Calls can be nested to go down several levels.
ItemPath Below(ItemPath path, std::string_view label) {
    path.emplace_back(label);
    return path;
}

// Saves first, because edits made in the tree are looked up in the file on disk. A test that does
// not use the sample must pass the name of its own project file.
Profile Saved(Ide& ide, std::string_view name = "thermostat.prjn16") {
    ide.Run(IDM_SAVE_PROJECT);
    return Profile{ide.Read(name)};
}

// ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper alone: the
// calling test goes on, though it is recorded as failed.
void Relabel(Ide& ide, const ItemPath& path, std::string_view text) {
    ASSERT_TRUE(Tree{ide}.StartLabelEdit(path));
    Tree{ide}.EnterLabel(text);
    ide.Finish();
}

// Returns the disabled commands in the order of the menu, so that ElementsAre checks their order
// as well. The popup is dismissed before returning, which lets a test open one after another.
std::vector<int> GrayItems(const Tree& tree, const ItemPath& path) {
    const PopupWindow popup = tree.Popup(path);
    std::vector<int> gray;
    for (int position = 0; position < GetMenuItemCount(popup.Menu()); ++position) {
        const int id = static_cast<int>(GetMenuItemID(popup.Menu(), position));
        // A separator has the identifier 0 and is no command.
        if (id != 0 && !popup.IsEnabled(id)) gray.push_back(id);
    }
    popup.Dismiss();
    return gray;
}

TEST(Trees, ClicksOpenAndCompileTheRightFile) {
    Ide ide;
    const std::string project = ide.CopySample();
    ide.Write("src\\main.c", "#include \"config.h\"\n#include <absent.h>\n");
    // The project still lists delay.s, so the double click on it below meets a file that is gone.
    // It must open no tab and bring up no message.
    RemoveFile(ide.Path("src\\delay.s"));
    ide.Start(project);
    const Tree files{ide};
    const Editors editors{ide};

    files.DoubleClick({"Source Files", "delay.s"});
    files.DoubleClick(kUart);
    files.DoubleClick({"Header Files", "control.h"});
    files.DoubleClick({"Source Files", "main.c", "Dependencies", "\"config.h\""});
    files.DoubleClick({"Source Files", "main.c", "Dependencies", "<absent.h>"});
    ide.Answer(" Can't Access absent.h");
    // uart.c is open already: the second double click must bring its tab to the front and add no
    // other, as the three tabs below show.
    files.DoubleClick(kUart);
    ide.Finish();
    EXPECT_THAT(editors.Tabs(), ElementsAre("config.h", "control.h", "uart.c"));
    EXPECT_EQ(editors.ActiveTab(), "uart.c");

    // The same kind of file reached through the directory branch and loaded from there opens for
    // reading only.
    files.Choose({ide.Path(""), "src", "control", "filter.c"}, IDT_LOAD);
    ide.Finish();
    EXPECT_TRUE(editors.IsReadOnly());
    EXPECT_EQ(WithLf(editors.Text()), WithLf(ide.Read("src\\control\\filter.c")));
    // The popup's commands name the editor by the path, where a double click names it as the item.
    files.Choose(kMain, IDT_OPEN);
    ide.Finish();
    EXPECT_EQ(editors.ActiveTab(), "src\\main.c");

    // Children is compared as a whole, before and after, so the Ctrl click must compile uart.c and
    // nothing else.
    EXPECT_THAT(files.Children({ide.Path(""), "obj"}), ElementsAre("readme.txt"));
    files.Click(kUart, VK_CONTROL);
    ide.Finish();
    EXPECT_THAT(files.Children({ide.Path(""), "obj"}), ElementsAre("readme.txt", "uart.o"));
    EXPECT_EQ(files.Kind(kUart), Kind::File);
    EXPECT_EQ(files.Kind(kSerial), Kind::Group);

    // With Shift the same click opens the properties instead. The dialog is cancelled, so nothing
    // is changed.
    files.Click(kUart, VK_SHIFT);
    ide.Dialog("File Properties").Close(IDCANCEL);
}

TEST(Trees, PopupsFitTheirItem) {
    Ide ide;
    const std::string project = ide.CopySample();
    // A backup beside main.c is what enables Restore for it below; the vector file has none, and
    // there the command is gray.
    ide.Write("src\\main.c.sav", "");
    // An executable in the directory that is not the project's own output, to compare with
    // thermostat.n16, where eight commands are gray.
    ide.Write("other.n16", "");
    ide.Start(project);
    const Tree files{ide};
    const std::string directory = ide.Path("");

    EXPECT_THAT(GrayItems(files, {"Source Files", "Vector_File", "thermostat_vector.c"}),
                ElementsAre(IDT_IGNORE, IDT_RESTORE_BACKUP));
    EXPECT_THAT(GrayItems(files, kMain), IsEmpty());
    EXPECT_THAT(GrayItems(files, {"Source Files", "Vector_File"}),
                ElementsAre(IDT_GROUP_ADD_FILE, IDT_GROUP_ADD_GROUP));
    EXPECT_THAT(GrayItems(files, {"Source Files", "Control"}), IsEmpty());
    EXPECT_EQ(GrayItems(files, {"thermostat.n16"}).size(), 8u);
    EXPECT_THAT(GrayItems(files, {directory, "other.n16"}), IsEmpty());
    EXPECT_THAT(GrayItems(files, {directory, "thermostat.lkf"}), ElementsAre(IDT_OPEN, IDT_EDIT, IDT_REMOVE));
    EXPECT_THAT(GrayItems(files, {directory, "notes.txt"}), IsEmpty());
    EXPECT_THAT(GrayItems(files, {directory}), ElementsAre(IDT_UPDATE));
    EXPECT_THAT(GrayItems(Tree{ide, ProjectView::Tools}, {"Linker"}),
                ElementsAre(IDT_COMMAND_FILE_AUTOMATIC));

    files.Choose(kMain, IDT_IGNORE);
    // The popup is opened anew after the choice, since the check mark is read from the menu as it
    // is built for this opening.
    const PopupWindow popup = files.Popup(kMain);
    ide.Screenshot("file popup");
    EXPECT_TRUE(popup.IsChecked(IDT_IGNORE));
    popup.Choose(IDT_REMOVE);
    files.PressKey({"Header Files", "config.h"}, VK_DELETE);
    ide.Finish();
    // Remove takes the file out of the project and leaves it on the disk. The Delete key on
    // config.h, in contrast, must have no effect at all.
    EXPECT_FALSE(files.Has(kMain));
    EXPECT_TRUE(ide.Exists("src\\main.c"));
    EXPECT_TRUE(files.Has({"Header Files", "config.h"}));
}

TEST(Trees, LabelsAreEditedInPlace) {
    Ide ide;
    ide.Start(ide.CopySample());
    // After the make no file is marked, so a mark found later comes from the edit: the new
    // BAUD_RATE of Serial must mark uart.c, which is in that group, and leave main.c alone.
    ide.Run(IDM_MAKE);
    const Tree files{ide};

    // Items whose labels cannot be edited: a file, a fixed group, the vector group and the project
    // directory.
    for (const ItemPath& fixed : {kMain, kSources, Below(kSources, "Vector_File"), ItemPath{ide.Path("")}}) {
        EXPECT_FALSE(files.StartLabelEdit(fixed)) << fixed.back();
    }
    // Blanks alone would be saved as an empty define, where the next load ends the project's list.
    for (const std::string_view nothing : {"", "   "}) Relabel(ide, {"Defines", "SETPOINT=210"}, nothing);
    EXPECT_THAT(ide.Title(), Not(EndsWith("*")));
    // A trailing "*" in a path matches whatever follows in the label, so the test need not know
    // the rest of it.
    EXPECT_THAT(files.Children({"Defines*"}), ElementsAre("SETPOINT=210", "TELEMETRY"));

    Relabel(ide, Below(Below(kSerial, "Defines"), "BAUD*"), "BAUD_RATE=300");
    EXPECT_THAT(files.Label(Below(kSerial, "Defines*")), StartsWith(" Defines ("));
    EXPECT_EQ(files.Kind(kUart), Kind::MarkedFile);
    EXPECT_EQ(files.Kind(kMain), Kind::File);

    // The percent sign would be lost or garbled wherever the name served as a printf format. It
    // must come back whole from both the label and the saved file.
    Relabel(ide, {}, "100% heat");
    // The blanks around the text are dropped, and the new name must reach the saved file in two
    // places, ExecName and the linker's OutputFile.
    Relabel(ide, {"thermostat.n16"}, " heater.n16 ");
    EXPECT_EQ(files.Label({"heater.n16"}), "heater.n16");
    Relabel(ide, {"Defines", "TELEMETRY"}, "  QUIET ");
    EXPECT_EQ(files.Label({}), "100% heat");
    EXPECT_THAT(files.Children({"Defines*"}), ElementsAre("SETPOINT=210", "QUIET"));
    const Profile saved = Saved(ide);
    EXPECT_EQ(saved.Read("Project", "Name"), "100% heat");
    EXPECT_EQ(saved.Read("Project", "ExecName"), "heater.n16");
    EXPECT_EQ(saved.Read("Linker", "OutputFile"), "heater.n16");
    EXPECT_EQ(saved.Read("PROJ_DEFINES", "1"), "SETPOINT=210");
    EXPECT_EQ(saved.Read("PROJ_DEFINES", "2"), "QUIET");
    // A group's defines are numbered from 0 in a section of the group's own, while those of the
    // project, read above, are numbered from 1.
    EXPECT_EQ(saved.Read("DriversGROUP1DEFINES", "DriversDEF0"), "BAUD_RATE=300");
}

// The editing keys go to the label's edit box and leave the editor behind it as it stands; the others
// are the frame's commands, as everywhere.
TEST(Trees, ALabelBeingEditedTakesTheEditingKeysOnly) {
    Ide ide;
    ide.Start(ide.CopySample());
    const Editors editors{ide};
    editors.Open("src\\main.c");
    editors.Type("x");
    const std::string text = editors.Text();
    // The selection is bait: if Ctrl+X went to the editor, these characters would be cut and the
    // text would differ from the copy taken just before.
    editors.Select(0, 20);
    const Tree files{ide};
    ASSERT_TRUE(files.StartLabelEdit({}));
    const std::string name = files.EditedLabel();
    // The label's text is selected when the edit begins, so the first key cuts the whole name and
    // the next two each paste it: "abc" would become "abcabc".
    for (const int key : {'X', 'V', 'V'}) ide.PressKeys({VK_CONTROL, key});
    ide.WaitFor("the name pasted twice", [&] { return files.EditedLabel() == name + name; });

    ide.PressKeys({VK_CONTROL, 'S'});
    // An editor with unsaved changes has a "*" after its name, so the bare "main.c" shows that
    // Ctrl+S has reached the frame while the label was being edited.
    ide.WaitFor("the editor to be saved", [&] { return editors.Tabs() == StringList{"main.c"}; });
    EXPECT_TRUE(ide.Read("src\\main.c").starts_with("x/*"));
    files.CancelLabel();
    ide.Finish();
    EXPECT_EQ(editors.Text(), text);
}

TEST(Trees, AFileIsDraggedBetweenGroupsAtAnyDepth) {
    Ide ide;
    ide.Start(ide.CopySample());
    ide.Run(IDM_MAKE);
    const Tree files{ide};
    // Kept to show later that moving files does not rewrite the object list until the next make.
    const std::string objects = ide.Read("thermostat.obl");

    // None of these drags may change the project: two end on the group that the file is in
    // already, one on Header Files, and the last is ended by the right button instead of a drop.
    files.Drag(kMain, kSources);
    files.Drag(kUart, kSerial);
    files.Drag(kUart, {"Header Files"});
    files.Drag(kMain, kSerial, WM_RBUTTONDOWN);
    // A key or the loss of the capture gives the drag up: a release that follows moves nothing.
    for (const UINT end : {WM_KEYDOWN, WM_CAPTURECHANGED}) {
        files.Drag(kMain, kSerial, end);
        // Sends the late release by hand to the middle of the target's line, where a drag still in
        // progress would drop the file.
        ide.Do([tree = files.Handle(), item = files.Item(kSerial)] {
            RECT line{};
            // TVM_GETITEMRECT reads the item's handle from the first bytes of the same RECT that
            // it then fills, so the handle has to be copied in before the call.
            std::memcpy(&line, &item, sizeof item);
            SendPointer(tree, TVM_GETITEMRECT, TRUE, &line);
            SendMessageA(tree, WM_LBUTTONUP, 0, MAKELPARAM(line.left + 2, line.top + Height(line) / 2));
        });
    }
    // A group cannot be dragged. The attempt ends in a message, which must be answered before the
    // IDE goes on.
    files.Drag(kSerial, {"Source Files", "Control"});
    ide.Answer("!PANIC DRAG SOURCE");
    ide.Finish();
    EXPECT_THAT(ide.Title(), Not(EndsWith("*")));

    files.Drag(kMain, kSerial);
    files.Drag(kUart, kSources);
    ide.Finish();
    // The dropped file comes after the group's three fixed items.
    EXPECT_THAT(files.Children(kSerial), ElementsAre("Options", "Defines", "Documentation", "main.c"));
    // Both the file that was moved and the group that has received main.c are marked for the next
    // make.
    EXPECT_EQ(files.Kind(Below(kSources, "uart.c")), Kind::MarkedFile);
    EXPECT_EQ(files.Kind(kSerial), Kind::MarkedGroup);
    const Profile saved = Saved(ide);
    EXPECT_THAT(saved.ReadSection("DriversGROUP1FILES"), Contains("1=src\\main.c"));
    EXPECT_THAT(saved.ReadSection("Files"), Contains(EndsWith("uart.c")));

    // The object list follows at the next link; each object must reach the linker once.
    EXPECT_EQ(ide.Read("thermostat.obl"), objects);
    ide.Run(IDM_MAKE);
    EXPECT_NE(ide.Read("thermostat.obl"), objects);
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");

    // Of the two ways to add a file, only the one of Source Files writes the object list at once.
    const std::string linked = ide.Read("thermostat.obl");
    ide.Write("extra.c", "");
    ide.Write("spare.c", "");
    files.Choose({}, IDT_PROJECT_ADD_FILE);
    ide.ChooseFile("Add File", "extra.c");
    ide.Finish();
    // The file added from the root is in the project, but the list is still the one of the last
    // link.
    EXPECT_EQ(ide.Read("thermostat.obl"), linked);
    files.Choose(kSources, IDT_ADD_FILE);
    ide.ChooseFile("Add File", "spare.c");
    ide.Finish();
    // Adding spare.c writes the list for the whole project, so extra.c, left out until now,
    // appears with it.
    EXPECT_THAT(ide.Read("thermostat.obl"), AllOf(HasSubstr("extra"), HasSubstr("spare")));

    // So with the two ways to remove one: the Delete key, and the popup's Remove.
    const std::string added = ide.Read("thermostat.obl");
    files.PressKey(Below(kSources, "extra.c"), VK_DELETE);
    ide.Finish();
    EXPECT_FALSE(files.Has(Below(kSources, "extra.c")));
    // The list still names extra.c, which is no longer in the tree. The Remove below writes the
    // list anew, and both names go at once.
    EXPECT_EQ(ide.Read("thermostat.obl"), added);
    files.Choose(Below(kSources, "spare.c"), IDT_REMOVE);
    ide.Finish();
    EXPECT_THAT(ide.Read("thermostat.obl"), AllOf(Not(HasSubstr("extra")), Not(HasSubstr("spare"))));
}

// The link template names the vector object, and a change of target removes the group whole.
TEST(Trees, TheVectorGroupNeitherGivesNorTakesAFile) {
    Ide ide;
    ide.Start(ide.CopySample());
    const Tree files{ide};
    const ItemPath vectors{"Source Files", "Vector_File"};
    files.Drag(Below(vectors, "thermostat_vector.c"), kSources);
    files.Drag(kMain, vectors);
    ide.Finish();
    EXPECT_TRUE(files.Has(Below(vectors, "thermostat_vector.c")));
    EXPECT_FALSE(files.Has(Below(kSources, "thermostat_vector.c")));
    EXPECT_TRUE(files.Has(kMain));
    EXPECT_FALSE(files.Has(Below(vectors, "main.c")));
    EXPECT_THAT(ide.Title(), Not(EndsWith("*")));

    ide.Run(IDM_MAKE);
    // The vector object must be missing here, since the link would otherwise be given it twice.
    EXPECT_THAT(ide.Read("thermostat.obl"), AllOf(HasSubstr("main.o"), Not(HasSubstr("vector"))));
}

// Called by EnumThreadWindows for each top-level window; the parameter carries the address of the
// vector to fill. Returning TRUE keeps the enumeration going to the end.
BOOL CALLBACK CollectWindow(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The text of the tip that the mouse over the item would bring up, or nothing.
std::string TipAt(Ide& ide, const Tree& tree, const ItemPath& path) {
    const HWND window = tree.Handle();
    const HTREEITEM item = tree.Item(path);
    // Stays empty if no tooltip has a tool under the point, and this is the "nothing" that is
    // returned.
    char text[INFOTIPSIZE] = "";
    // Runs in the IDE's thread, so that GetCurrentThreadId below names the thread whose tooltips
    // are wanted. The captures by reference rely on Do returning only once the lambda has ended.
    ide.Do([&] {
        RECT line{};
        std::memcpy(&line, &item, sizeof item);
        SendPointer(window, TVM_GETITEMRECT, TRUE, &line);
        const POINT point{line.left + 2, line.top + Height(line) / 2};
        // The move is sent before the question, so that a tool that follows the pointer is in
        // place when the tooltips are asked.
        SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
        std::vector<HWND> windows;
        EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
        for (const HWND tip : windows) {
            if (WindowClassName(tip) != TOOLTIPS_CLASSA) continue;
            // The V1 size leaves out the structure's last field, which older common controls do
            // not accept.
            TTHITTESTINFOA hit{.hwnd = window, .pt = point, .ti = {.cbSize = TTTOOLINFOA_V1_SIZE}};
            // The thread may have several tooltip windows. One without a tool under the point is
            // passed over; a hit fills in the tool that TTM_GETTEXTA needs to be told.
            if (!SendPointer(tip, TTM_HITTESTA, 0, &hit)) continue;
            // Set after the hit test, which writes to the same structure.
            hit.ti.lpszText = text;
            SendPointer(tip, TTM_GETTEXTA, sizeof text, &hit.ti);
        }
    });
    return text;
}

TEST(Trees, TheProjectsOwnItemsHaveTips) {
    Ide ide;
    ide.Start(ide.CopySample());
    const Tree files{ide};

    // The command is a switch and tips are on at the start: this run turns them off, the second
    // turns them on again.
    ide.Run(IDM_TREE_TIPS);
    EXPECT_EQ(TipAt(ide, files, kSources), "");
    ide.Run(IDM_TREE_TIPS);
    // The texts are compared letter for letter, so their spelling here has to be the program's.
    const std::pair<ItemPath, const char*> tips[] = {
        {kSources, "The Project Source Files"},
        {{"Header Files"}, "The Project Header Files"},
        {{"N16G32*"}, "The Target/Derivative"},
        {{"Object Search Paths:*"}, "Additionnal Paths for Object files"},
        {kMain, ""},
        {{}, "The Project Name"},
    };
    for (const auto& [path, tip] : tips) EXPECT_EQ(TipAt(ide, files, path), tip) << Join(path, "/");
    EXPECT_EQ(TipAt(ide, Tree{ide, ProjectView::Tools}, {}), "The Project Tools");
}

TEST(Trees, TheProjectDirectoryFollowsTheDisk) {
    Ide ide;
    for (const char* name : {"old\\b.c", "old\\A.h", "old\\c.txt", "old\\sub\\deep\\x.c"})
        ide.Write(name, "");
    const std::string old = ide.Path("old");
    // The project file lies outside the directory that it names, and "b.c" is resolved against
    // that directory, not against the place of the project file.
    ide.Write("p.prjn16", "[Project]\nType=APPLICATION\nVURLREV=4\nDirectory=" + old + "\n[Files]\n1=b.c\n");
    ide.Start(ide.Path("p.prjn16"));
    const Tree files{ide};

    files.Choose({old}, IDT_FILTER);
    const DialogWindow filter = ide.Dialog("Filter");
    for (const char* pattern : {"*.c", "*.h"}) filter.SetText(IDC_LIST_TYPED, pattern).Click(IDC_LIST_ADD);
    filter.Close(IDOK);
    ide.Finish();
    // The filter becomes part of the label, so from here on the item has to be addressed by the
    // longer text.
    const std::string label = old + " <*.c;*.h>";
    const auto listed = [&] {
        StringList names = files.Children({label});
        // The IDE keeps work directories such as .Vurl_Temp in the project directory; they are not
        // what the test is about.
        std::erase_if(names, [](const std::string& name) { return name.starts_with(".Vurl"); });
        return names;
    };
    // Directories come before files, and c.txt, which matches neither pattern, is left out.
    EXPECT_THAT(listed(), ElementsAre("sub", "A.h", "b.c"));
    EXPECT_THAT(files.Children({label, "sub", "deep"}), ElementsAre("x.c"));

    ide.Write("old\\sub\\deep\\w.c", "");
    RemoveFile(ide.Path("old\\A.h"));
    // Ctrl with the right button reads the disk again, at every level that the test looks at: A.h
    // is gone, and w.c has appeared two levels down.
    files.RightClick({label}, VK_CONTROL);
    ide.Finish();
    EXPECT_THAT(listed(), ElementsAre("sub", "b.c"));
    EXPECT_THAT(files.Children({label, "sub", "deep"}), ElementsAre("w.c", "x.c"));
    ide.Write("old\\new\\n.c", "");
    // No refresh is asked for this time. Closing the branch is enough for the next opening to find
    // the new directory.
    files.Collapse({label});
    EXPECT_THAT(listed(), ElementsAre("new", "sub", "b.c"));

    // After No the directory must be unchanged, or the second round would not find the item under
    // its old label. Yes then creates the new one.
    for (const int answer : {IDNO, IDYES}) {
        ASSERT_TRUE(files.StartLabelEdit({label}));
        // The edit box offers the bare directory, without the filter that the label shows.
        EXPECT_EQ(files.EditedLabel(), old);
        files.EnterLabel("..\\Fresh");
        ide.Answer("Directory: ..\\fresh does not Exist", answer);
        ide.Finish();
    }
    // The relative entry was resolved against the old directory, and the filter has outlived the
    // change. "sub" was in the old directory and must not be listed any more.
    EXPECT_THAT(files.Children({ide.Path("fresh") + " <*.c;*.h>"}), Not(Contains("sub")));

    // A directory that cannot be made leaves the old one, which the label shows again.
    ide.Write("blocker", "");
    ASSERT_TRUE(files.StartLabelEdit({ide.Path("fresh") + " <*.c;*.h>"}));
    files.EnterLabel("..\\blocker\\x");
    ide.Answer("Directory: ..\\blocker\\x does not Exist", IDYES);
    ide.Finish();
    EXPECT_TRUE(files.Has({ide.Path("fresh") + " <*.c;*.h>"}));
    // The project's "b.c" is now looked for in the new directory, where there is none.
    EXPECT_EQ(files.Kind({"Source Files", "b.c"}), Kind::MissingFile);
    EXPECT_EQ(Saved(ide, "p.prjn16").Read("Project", "Directory"), ide.Path("fresh"));
}

TEST(Trees, SearchPathsAndOutputDirectoriesAreEdited) {
    Ide ide;
    ide.Start(ide.CopySample());
    // The make leaves the objects in obj and the listings in lst that the steps below need.
    ide.Run(IDM_MAKE);
    const Tree files{ide};

    files.RightClick({"Object Search Paths:"}, VK_SHIFT);
    ide.Dialog("Object Path Editor")
        .SetText(IDC_PATHEDIT_DIRECTORY, "obj")
        .Click(IDC_PATHEDIT_APPEND)
        .Close(IDC_DIRECTORY_OK);
    ide.Finish();
    const ItemPath objects{"Object Search Paths: obj", "obj"};
    // The obj directory also holds readme.txt, but a search path for objects lists just the
    // objects in it.
    EXPECT_THAT(files.Children(objects), AllOf(Contains("main.o"), Not(Contains("readme.txt"))));

    // On an object the command deletes the file from the disk, hence the confirmation. On a source
    // file the same command takes it out of the project and no more.
    files.Choose(Below(objects, "main.o"), IDT_REMOVE);
    ide.Dialog("Confirm file deletion").Close(IDYES);
    ide.Finish();
    EXPECT_FALSE(ide.Exists("obj\\main.o"));
    EXPECT_THAT(files.Children(objects), AllOf(Contains("uart.o"), Not(Contains("main.o"))));

    ASSERT_TRUE(ide.Exists("lst\\main.ls"));
    files.Choose({"Listing(s) Directory: lst"}, IDT_SET_LISTING_DIR);
    ide.Dialog("Listings(s) Directory").SetText(IDC_DIREDIT_DIRECTORY, ide.Path("")).Close(IDC_DIRECTORY_OK);
    ide.Finish();
    // The project directory is shown in its short form. The listing in the former directory is
    // removed by the change, while the objects stay.
    EXPECT_TRUE(files.Has({"Listing(s) Directory: .\\"}));
    EXPECT_FALSE(ide.Exists("lst\\main.ls"));
    EXPECT_TRUE(ide.Exists("obj\\uart.o"));
    EXPECT_EQ(Saved(ide).Read("Project", "ObjPath"), "obj");
}

TEST(Trees, EachItemLeadsToItsDialog) {
    Ide ide;
    ide.Start(ide.CopySample());
    const Tree tools{ide, ProjectView::Tools};
    const std::pair<const char*, const char*> dialogs[] = {
        {"Linker", "Link Configuration"},
        {"Builder", "Builder Configuration"},
        {"Object Inspector*", "Qobj Configuration"},
        {"Hex Converter*", "QHEX Configuration"},
        {"Debug Info*", "QPRD Configuration"},
        {"Absolute Lister*", "QLABS Configuration"},
        {"IEEE695*", "QV695 Configuration"},
        {"ELF/DWARF*", "QVDWARF Configuration"},
    };
    // Each dialog is recognized by its caption and cancelled, so the next tool meets unchanged
    // settings.
    for (const auto& [tool, caption] : dialogs) {
        tools.Choose({tool}, IDT_TOOL_OPTIONS);
        ide.Dialog(caption).Close(IDCANCEL);
    }

    Tree{ide}.RightClick(Below(kSerial, "Defines"));
    const DialogWindow defines = ide.Dialog("#defines");
    // The dialog shows the defines of this group alone, without the project's SETPOINT and
    // TELEMETRY.
    EXPECT_THAT(defines.List(IDC_DEFINES_LIST).Entries(), ElementsAre("BAUD_RATE=19200"));
    defines.Close(IDCANCEL);

    tools.RightClick({"N16 Assembler", "File Associations"});
    ide.Dialog("File Associations").SetText(IDC_LIST_TYPED, ".x").Click(IDC_LIST_ADD).Close(IDOK);
    ide.Finish();
    EXPECT_THAT(tools.Children({"N16 Assembler", "File Associations"}), Contains(".x"));
    // The lists belong to one tool each: ".x", given to the assembler, must not turn up at the
    // compiler.
    EXPECT_THAT(tools.Children({"N16 C Compiler", "File Associations"}), ElementsAre(".c"));
}

}  // namespace
}  // namespace vurl::test
