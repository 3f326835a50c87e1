/*
 * Tests the editing of link files: the dialogs behind the clickable keywords "seg", "def" and
 * "inc", the commands that insert lines, the switch between an automatic and a manual file, and
 * the creation of a new one. The dialog tests write a small file, open it, click a keyword, fill
 * in the fields and close the dialog. They then compare the whole text of the editor, so that a
 * change to a neighboring line, a comment or a line end shows too. Press is used where OK is
 * expected to be refused and the dialog stays up, Close where it goes away.
 */
#include "resources/link_file.h"

#include <gmock/gmock.h>

#include "base/win/files.h"
#include "base/win/window.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/ide.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Clicks a keyword, and gives the dialog that comes up.
DialogWindow ClickHotSpot(Ide& ide, std::string_view keywordOn, std::string_view caption) {
    // The previous dialog may still be rewriting its line, and the click has to meet the finished
    // text. keywordOn begins at the keyword and goes on far enough to tell its line from the
    // others.
    ide.Finish();
    Editors{ide}.Click(keywordOn);
    return ide.Dialog(caption);
}

// Tabbing onto a radio button reports a click, so only the checked one may be a stop.
int NextTabStop(const DialogWindow& dialog, int id) {
    // FALSE asks for the next control, not the previous one. Controls without the tab stop style
    // are passed over, so the answer is the checked button of the group that follows.
    return GetDlgCtrlID(GetNextDlgTabItem(dialog.Handle(), dialog.Item(id).Handle(), FALSE));
}

TEST(LinkFile, SegmentHotSpotRewritesItsLineAlone) {
    Ide ide;
    // The lines differ in what they demand: options in another order, an end instead of a start,
    // no input at all, a word that is no option, an empty quoted input, a missing one, and both
    // ends at once.
    ide.Write("a.lkf",
              "+seg .text -b 0x8000 -m 0x1000 -n code  # rom\r\n"
              "+seg .keep -p 2 -f 10 -a code -o 0x10 -id -it -iz -pr\r\n"
              "+seg .data -e 0xffff -m 1 -f 2 -w 4 -id\r\n"
              "+seg\t# empty\r\n"
              "+seg .more -b 1 stray -n x\r\n"
              "+seg \"\" -n z\r\n"
              "+seg -n x\r\n"
              "+seg .both -b 1 -e 2\r\n");
    ide.Start();
    const Editors editors{ide};
    editors.Open("a.lkf");

    DialogWindow dialog = ClickHotSpot(ide, "seg .text", "Segment Definition");
    EXPECT_EQ(dialog.Item(IDC_SEG_PHYSICAL).Text(), "0x8000");
    EXPECT_TRUE(dialog.Item(IDC_SEG_FILL).IsEnabled());
    EXPECT_EQ(NextTabStop(dialog, IDC_SEG_DATA_SHIFT), IDC_SEG_BANKS_OFF);
    EXPECT_FALSE(IsShown(dialog.Item(IDC_SEG_RELOCATION).Handle()));
    dialog.Close(IDC_LKF_OK);
    ide.Finish();
    // OK counts as a change even when the line it writes is the same as before.
    EXPECT_EQ(editors.ActiveTab(), "a.lkf *");

    // The segment names are offered once the box is checked.
    dialog = ClickHotSpot(ide, "seg .keep", "Segment Definition");
    EXPECT_EQ(dialog.Item(IDC_SEG_AFTER_NAME).Text(), "code");
    EXPECT_EQ(dialog.List(IDC_SEG_AFTER_NAME).Count(), 0);
    dialog.Close(IDC_LKF_OK);

    dialog = ClickHotSpot(ide, "seg .data", "Segment Definition");
    // Typing a start address takes the place of the end that the line gave, so -b 0x100 replaces
    // -e 0xffff. The emptied field removes -m.
    dialog.Type(IDC_SEG_PHYSICAL, "0x100").SetText(IDC_SEG_MAX_SIZE, "");
    dialog.Click(IDC_SEG_SHARED).Click(IDC_SEG_BANKS_OFF).Close(IDC_LKF_OK);

    dialog = ClickHotSpot(ide, "seg\t", "Segment Definition");
    // The 5 does not reach the line: placing the segment after another one is chosen later and
    // wins, which gives -a code.
    dialog.Type(IDC_SEG_LOGICAL, "5").Click(IDC_SEG_AFTER).Click(IDC_SEG_BANKS_ON).Press(IDC_LKF_OK);
    // OK checks one thing at a time and leaves the dialog up with its entries, so the bank size is
    // asked for first and the input section only when that is there.
    ide.Answer(" Missing Bank Size ");
    dialog.Type(IDC_SEG_BANK_SIZE, "8").Press(IDC_LKF_OK);
    ide.Answer(" Missing Input Spec ");
    dialog.Select(IDC_SEG_INPUT, ".bss").Close(IDC_LKF_OK);

    // The fields show the options up to the first word that is none; the rest is kept.
    dialog = ClickHotSpot(ide, "seg .more", "Segment Definition");
    EXPECT_EQ(dialog.Item(IDC_SEG_NAME).Text(), "");
    dialog.SetText(IDC_SEG_NAME, "y").Close(IDC_LKF_OK);
    // An empty pair of quotes counts as an input, so the dialog opens, but OK still wants a
    // section to be named.
    dialog = ClickHotSpot(ide, "seg \"", "Segment Definition");
    EXPECT_FALSE(IsShown(dialog.Item(IDC_SEG_RELOCATION).Handle()));
    dialog.Press(IDC_LKF_OK);
    ide.Answer(" Missing Input Spec ");
    dialog.Select(IDC_SEG_INPUT, ".data").Close(IDC_LKF_OK);

    // A line may give both ends of a segment, which the fields show as they are.
    dialog = ClickHotSpot(ide, "seg .both", "Segment Definition");
    EXPECT_EQ(dialog.Item(IDC_SEG_END).Text(), "2");
    dialog.Close(IDC_LKF_OK);

    ide.Finish();
    // Without any input section the line cannot be read, and a box comes up instead of the dialog.
    // ClickHotSpot would wait for the dialog, so the click is made directly.
    editors.Click("seg -n");
    ide.Answer("Incorrect Segment definition ");
    // Cancel must drop the typed name, which is why "no" appears nowhere in the text below.
    ClickHotSpot(ide, "seg .text", "Segment Definition").SetText(IDC_SEG_NAME, "no").Close(IDC_LKF_CANCEL);
    ide.Finish();
    // A rewritten line gets its options in a fixed order: .keep begins with -p 2 -f 10 and ends up
    // with -a code -o 0x10 -f 0xa -p 2, where the decimal 10 has become 0xa. In the .more line the
    // new -n y goes before "stray", and the old -n x after it stays. The tab before "# empty" is
    // kept.
    EXPECT_EQ(editors.Text(),
              "+seg .text -b 0x8000 -m 0x1000 -n code  # rom\r\n"
              "+seg .keep -a code -o 0x10 -f 0xa -p 2 -pr -id -it -iz\r\n"
              "+seg .data -b 0x100 -is\r\n"
              "+seg .bss -a code -w 8\t# empty\r\n"
              "+seg .more -b 1 -n y stray -n x\r\n"
              "+seg .data -n z\r\n"
              "+seg -n x\r\n"
              "+seg .both -b 1 -e 2\r\n");
}

// One product relocates physical addresses, and shows the option for every segment.
TEST(LinkFile, ThePhysicalRelocationOfOneProduct) {
    Ide ide;
    // The product is told by the title in the host settings, which must be in place before the
    // start.
    ASSERT_TRUE(UpdateProfile(ide.InstallPath("vurl.ini"),
                              [](Profile& host) { host.Write("Host", "Title", "VurlCPU12X"); }));
    ide.Write("a.lkf", "+seg .text -pr\n");
    ide.Start();
    Editors{ide}.Open("a.lkf");
    const DialogWindow dialog = ClickHotSpot(ide, "seg", "Segment Definition");
    EXPECT_TRUE(IsShown(dialog.Item(IDC_SEG_RELOCATION).Handle()));
    EXPECT_TRUE(dialog.Item(IDC_SEG_RELOCATION).IsChecked());
    // The click clears the box, so -pr leaves the line, and no blank stays behind in its place.
    dialog.Click(IDC_SEG_RELOCATION).Close(IDC_LKF_OK);
    ide.Finish();
    EXPECT_EQ(Editors{ide}.Text(), "+seg .text\n");
}

TEST(LinkFile, SymbolAndGroupHotSpots) {
    Ide ide;
    ide.Start(ide.CopySample());
    ide.Write("a.lkf",
              "+seg .bss -n .bss\n+def top=end(.bss)+2 # x=1\n+def base=0x10+4\n+inc \"Drivers.grp\"\n");
    const Editors editors{ide};
    editors.Open("a.lkf");

    DialogWindow dialog = ClickHotSpot(ide, "def top", "Symbol Definition");
    EXPECT_TRUE(dialog.Item(IDC_SYM_END).IsChecked());
    EXPECT_EQ(NextTabStop(dialog, IDC_SYM_NAME), IDC_SYM_END);
    // Only the name changes: the "+2" after the expression and the comment stay, and the '='
    // inside the comment is not taken for the one of the definition.
    dialog.SetText(IDC_SYM_NAME, "heap").Close(IDC_LKF_OK);

    dialog = ClickHotSpot(ide, "def base", "Symbol Definition");
    // The field shows the value without the "+4" that follows it. Choosing another kind of value
    // replaces the expression as a whole, so the line becomes base=@.text.
    EXPECT_EQ(dialog.Item(IDC_SYM_VALUE).Text(), "0x10");
    dialog.Click(IDC_SYM_CURRENT_PC).Press(IDC_LKF_OK);
    // The current address is that of a segment, so OK insists on one being chosen.
    ide.Answer(" Missing Segment name");
    dialog.Select(IDC_SYM_CHOICE, ".text").Close(IDC_LKF_OK);

    // The '+' belongs to the hot spot.
    dialog = ClickHotSpot(ide, "+inc", "Files in Group");
    EXPECT_EQ(dialog.List(IDC_LKF_LIST).Entries(),
              (StringList{"src\\drivers\\relay.o", "src\\drivers\\sensor.o"}));
    dialog.Close(IDC_LKF_OK);
    ide.Finish();
    EXPECT_EQ(editors.Text(),
              "+seg .bss -n .bss\n+def heap=end(.bss)+2 # x=1\n+def base=@.text\n+inc \"Drivers.grp\"\n");
}

// A lone CR ends a line for the editor, and so for the lists; a line that is rewritten keeps it.
TEST(LinkFile, TheListsTakeTheLinesThatTheEditorShows) {
    const std::string text =
        "+seg .vec -n code -s rom\r+seg .const -a code\r+def _top=_end\r+def _end =end(code)\r";
    Ide ide;
    ide.Write("a.lkf", text);
    ide.Start();
    const Editors editors{ide};
    editors.Open("a.lkf");

    DialogWindow dialog = ClickHotSpot(ide, "seg .const", "Segment Definition");
    // The section .vec of this file comes ahead of the standard ones. .const is in the file and
    // among the standard ones, and is listed once.
    EXPECT_EQ(dialog.List(IDC_SEG_INPUT).Entries(),
              (StringList{".vec", ".const", ".text", ".data", ".bss", ".bsct", ".ubsct", ".share", ".bit"}));
    EXPECT_EQ(dialog.List(IDC_SEG_SPACE).Entries(), StringList{"rom"});
    // The line has -a, so the box starts checked. The first click clears it, and the second one
    // checks it again, which fills the list.
    dialog.Click(IDC_SEG_AFTER).Click(IDC_SEG_AFTER);
    EXPECT_EQ(dialog.List(IDC_SEG_AFTER_NAME).Entries(), StringList{"code"});
    dialog.Close(IDC_LKF_OK);

    dialog = ClickHotSpot(ide, "def _end", "Symbol Definition");
    // The value is end(code), so segment names are offered. The .const segment has no -n and is
    // left out. The blank before the '=' does not hinder the reading.
    EXPECT_EQ(dialog.List(IDC_SYM_CHOICE).Entries(), StringList{"code"});
    dialog.Close(IDC_LKF_OK);
    dialog = ClickHotSpot(ide, "def _top", "Symbol Definition");
    // Here the value is another symbol, so the symbols are offered, sorted and not in the order of
    // the file.
    EXPECT_EQ(dialog.List(IDC_SYM_CHOICE).Entries(), (StringList{"_end", "_top"}));
    dialog.Close(IDC_LKF_OK);
    ide.Finish();
    EXPECT_EQ(editors.Text(), text);

    ClickHotSpot(ide, "seg .vec", "Segment Definition").SetText(IDC_SEG_NAME, "boot").Close(IDC_LKF_OK);
    ide.Run(IDM_SAVE);
    const std::string saved =
        "+seg .vec -n boot -s rom\r+seg .const -a code\r+def _top=_end\r+def _end =end(code)\r";
    EXPECT_EQ(ide.Read("a.lkf"), saved);
    // The lists are made from the text as it is now: the segment renamed a moment ago is offered
    // as "boot".
    dialog = ClickHotSpot(ide, "seg .const", "Segment Definition");
    dialog.Click(IDC_SEG_AFTER).Click(IDC_SEG_AFTER);
    EXPECT_EQ(dialog.List(IDC_SEG_AFTER_NAME).Entries(), StringList{"boot"});
    dialog.Close(IDC_LKF_CANCEL);
}

// The list's search ignores case; the definition is taken only in its own. One that the list lacks
// leaves the field empty, and OK then asks for it.
TEST(LinkFile, ASymbolIsSelectedOnlyInItsOwnCase) {
    const std::string text = "+def _Go=1\n+def _go=2\n+def a=_Go\n+def b=_go\n+def c=_GO\n+def d=end(far)\n";
    Ide ide;
    ide.Write("a.lkf", text);
    ide.Start();
    Editors{ide}.Open("a.lkf");
    // _GO matches _Go and _go when case is ignored, but equals neither, so its field stays empty.
    // The last line names a segment that the file does not define.
    for (const auto& [line, shown] :
         {std::pair{"def a", "_Go"}, {"def b", "_go"}, {"def c", ""}, {"def d", ""}}) {
        const DialogWindow dialog = ClickHotSpot(ide, line, "Symbol Definition");
        EXPECT_EQ(dialog.Item(IDC_SYM_CHOICE).Text(), shown) << line;
        // Tests the first character, so it is true for the lines whose symbol was found. Those are
        // closed with OK, which must write them back unchanged.
        if (*shown) {
            dialog.Close(IDC_LKF_OK);
            continue;
        }
        dialog.Press(IDC_LKF_OK);
        ide.Answer(" Missing Segment name");
        dialog.Close(IDC_LKF_CANCEL);
    }
    ide.Finish();
    EXPECT_EQ(Editors{ide}.Text(), text);
}

// The rest of the line would read back as a comment.
TEST(LinkFile, AFieldMayNotHoldACommentSign) {
    const char* message = "A '#' begins a comment in a link file: it cannot stand in a field";
    Ide ide;
    ide.Write("a.lkf", "+seg .text -n code\n+def top=end(code)\n");
    ide.Start();
    const Editors editors{ide};
    editors.Open("a.lkf");

    // Started as a command and not by a click on a line, the dialog inserts a new line at the
    // caret, here at the top of the file.
    ide.Begin(IDM_LKF_SEGMENT);
    DialogWindow dialog = ide.Dialog("Segment Definition");
    dialog.Select(IDC_SEG_INPUT, ".data").SetText(IDC_SEG_SPACE, "r#m").Press(IDC_LKF_OK);
    ide.Answer(message);
    // The dialog has kept the other entries, so correcting the one field is enough: .data is still
    // selected.
    dialog.SetText(IDC_SEG_SPACE, "rom").Close(IDC_LKF_OK);
    ide.Begin(IDM_LKF_SYMBOL);
    dialog = ide.Dialog("Symbol Definition");
    dialog.SetText(IDC_SYM_NAME, "s").SetText(IDC_SYM_VALUE, "1#2").Press(IDC_LKF_OK);
    ide.Answer(message);
    dialog.SetText(IDC_SYM_VALUE, "12").Close(IDC_LKF_OK);

    dialog = ClickHotSpot(ide, "def top", "Symbol Definition");
    dialog.SetText(IDC_SYM_NAME, "t#p").Press(IDC_LKF_OK);
    ide.Answer(message);
    // Read back, the line would define "t" as "p=end(code)".
    dialog.SetText(IDC_SYM_NAME, "t=p").Press(IDC_LKF_OK);
    ide.Answer("A '=' ends the symbol name in a link file: it cannot stand in the name");
    // Cancel after the refusals leaves the definition of "top" as it was.
    dialog.Close(IDC_LKF_CANCEL);
    dialog = ClickHotSpot(ide, "seg .text", "Segment Definition");
    dialog.SetText(IDC_SEG_NAME, "co#de").Press(IDC_LKF_OK);
    ide.Answer(message);
    // Quoted in either kind, the value would end at its own quote of that kind.
    dialog.SetText(IDC_SEG_NAME, "my \"code'").Press(IDC_LKF_OK);
    ide.Answer(
        "A value that holds a blank or begins with a quote mark cannot hold both ' and \" in a link file");
    dialog.SetText(IDC_SEG_NAME, "data").Close(IDC_LKF_OK);
    ide.Finish();
    // Renaming the segment from "code" to "data" changes its own line alone: end(code) in the
    // definition below keeps the old name.
    EXPECT_EQ(editors.Text(), "+seg .data -s rom\n+def s=12\n+seg .text -n data\n+def top=end(code)\n");
}

TEST(LinkFile, ContextMenuInsertsAtTheCaret) {
    Ide ide;
    ide.Start(ide.CopySample());
    ide.Write("a.lkf", "# end");
    // The file has to exist to be chosen below. Its name has capitals and a folder, and the
    // inserted line has neither: "extra.o".
    ide.Write("obj\\Extra.O", "");
    const Editors editors{ide};
    editors.Open("a.lkf");

    editors.ContextMenu().Choose(IDM_LKF_SEGMENT);
    const DialogWindow segment = ide.Dialog("Segment Definition");
    // The relocation box is shown here although no product title was set, as
    // ThePhysicalRelocationOfOneProduct has to do.
    EXPECT_TRUE(IsShown(segment.Item(IDC_SEG_RELOCATION).Handle()));
    segment.Select(IDC_SEG_INPUT, ".text").SetText(IDC_SEG_NAME, "code").Close(IDC_LKF_OK);
    ide.Begin(IDM_LKF_SYMBOL);
    ide.Dialog("Symbol Definition").SetText(IDC_SYM_NAME, "sz").Click(IDC_SYM_SIZE).Close(IDC_LKF_OK);
    ide.Begin(IDM_LKF_FILE_NAME);
    ide.ChooseFile("Add File", ide.Path("obj\\Extra.O"));

    ide.Begin(IDM_LKF_PROJECT_FILES);
    DialogWindow dialog = ide.Dialog("Select Files");
    // More than one entry can be selected, and the files get a quoted line each.
    dialog.List(IDC_LKF_LIST).SetSelected(2, true);
    dialog.List(IDC_LKF_LIST).SetSelected(0, true);
    dialog.Close(IDC_LKF_OK);
    ide.Begin(IDM_LKF_GROUPS);
    dialog = ide.Dialog("Select Groups");
    // The group lies inside another one, and its file and its comment name it with both parts:
    // Drivers.Serial.
    dialog.List(IDC_LKF_LIST).SetSelected(2, true);
    dialog.Close(IDC_LKF_OK);

    ide.Begin(IDM_LKF_COMPILER_LIBS);
    dialog = ide.Dialog("Select Libs");
    dialog.Select(IDC_LIB_MODEL, "Large Model").Press(IDC_LKF_OK);
    // Choosing a model only fills the list. OK still needs a library selected in it.
    ide.Answer("No Selected Libraries");
    dialog.List(IDC_LIB_LIST).SetSelected(0, true);
    dialog.Close(IDC_LKF_OK);
    ide.Run(IDM_LKF_DEFAULT_LIBS);
    ide.Run(IDM_LKF_ALL_FILES);
    EXPECT_THAT(editors.Text(), HasSubstr("\"thermostat_vector.o\"\n"));
    // One undo must take back the lines of the whole command, not just the last of them. The text
    // compared below holds none of them.
    ide.Run(IDM_UNDO);

    EXPECT_EQ(editors.Text(),
              "+seg .text -n code\n+def sz=size(code)\n\"extra.o\"\n\"delay.o\"\n\"filter.o\"\n"
              "+inc \".Vurl_Groups\\Drivers.Serial.grp\"\t\t# Add Files From Group: Drivers.Serial\n"
              "libfl.n16\nlibis.n16\nlibm.n16\n# end");
}

TEST(LinkFile, InsertsTheLibrariesOfASingleModelAndOfTheProject) {
    Ide ide;
    const std::string project = ide.CopySample();
    // Emptying this entry leaves the tools with a single memory model, so there is nothing to
    // choose and the dialog has no model box.
    ASSERT_TRUE(
        UpdateProfile(ide.InstallPath("tools.ini"), [](Profile& tools) { tools.Write("Libs", "2", ""); }));
    // The path has a blank in it, so its line must come out in quotes, while the plain names of
    // the compiler's libraries stay without.
    ide.Write(project, ide.Read(project) + "[Libraries]\r\n1=my libs\\maths.n16\r\n");
    ide.Write("a.lkf", "");
    ide.Start(project);
    const Editors editors{ide};
    editors.Open("a.lkf");

    ide.Begin(IDM_LKF_COMPILER_LIBS);
    const DialogWindow dialog = ide.Dialog("Select Libs");
    EXPECT_FALSE(GetDlgItem(dialog.Handle(), IDC_LIB_MODEL));
    dialog.Select(IDC_LIB_LIST, 2).Select(IDC_LIB_LIST, 0).Close(IDC_LKF_OK);
    ide.Run(IDM_LKF_PROJECT_LIBS);
    EXPECT_EQ(editors.Text(), "libfs.n16\nlibm.n16\n\"my libs\\maths.n16\"\n");
}

TEST(LinkFile, ChangesToTheAutomaticFileAreNotDroppedUnasked) {
    Ide ide;
    ide.Start(ide.CopySample());
    const Editors editors{ide};
    // Opens the automatic file with the ordinary command, which leaves it editable, and makes a
    // change that the commands below would overwrite.
    const auto change = [&] {
        ide.Begin(IDM_OPEN);
        ide.ChooseFile("Open File", ide.Path("thermostat.lkf"));
        ide.Finish();
        editors.Type("# mine");
    };
    change();
    ide.Begin(IDM_EDIT_LINK_FILE);
    ide.Answer("Save Changes before Reloading ?", IDYES);
    // Saving goes to another name, because the automatic file is generated and would lose the
    // change. The editor then shows the generated file again, read-only.
    ide.ChooseFile("Save File As", ide.Path("own.lkf"));
    ide.Finish();
    EXPECT_THAT(ide.Read("own.lkf"), HasSubstr("# mine"));
    EXPECT_EQ(editors.ActiveTab(), "thermostat.lkf (read only)");

    // The read-only editor is closed first, so that the file is opened for editing once more.
    ide.Run(IDM_CLOSE);
    change();
    Tree{ide, ProjectView::Tools}.Choose({"Linker*"}, IDT_COMMAND_FILE_MANUAL);
    // The file is about to become the user's own, so this time Yes saves the change in place and
    // asks for no other name.
    ide.Answer("Save Changes before Reloading ?", IDYES);
    ide.Finish();
    EXPECT_THAT(ide.Read("thermostat.lkf"), HasSubstr("# mine"));
}

TEST(LinkFile, SwitchesBetweenAutomaticAndManual) {
    Ide ide;
    ide.Start(ide.CopySample());
    const Editors editors{ide};
    const Tree tools{ide, ProjectView::Tools};
    // Kept as the reference for the end of the test, where the regenerated file must equal it.
    const std::string generated = ide.Read("thermostat.lkf");
    // An editor already open on the automatic file is reloaded, and made read-only.
    ide.Begin(IDM_OPEN);
    ide.ChooseFile("Open File", ide.Path("thermostat.lkf"));
    ide.Finish();
    EXPECT_FALSE(editors.IsReadOnly());
    // Sent twice: the second time the file is already shown, and must not get another tab.
    ide.Run(IDM_EDIT_LINK_FILE);
    ide.Run(IDM_EDIT_LINK_FILE);
    EXPECT_EQ(editors.Tabs(), StringList{"thermostat.lkf (read only)"});

    tools.Choose({"Linker*"}, IDT_COMMAND_FILE_MANUAL);
    ide.Finish();
    EXPECT_EQ(editors.Tabs(), StringList{"thermostat.lkf"});
    // The choice between automatic and manual belongs to the project, which now has something to
    // save.
    EXPECT_THAT(ide.Title(), testing::EndsWith("*"));
    editors.Type("# dropped");
    ide.Begin(IDM_EDIT_LINK_FILE);
    ide.Answer("Save Changes before Reloading ?", IDNO);
    ide.Finish();
    // Changes that could not be saved stay in the editor.
    editors.Type("# kept");
    // A read-only file makes the saving fail. The reload must then be given up, or the change
    // would be lost.
    SetFileAttributesA(ide.Path("thermostat.lkf").c_str(), FILE_ATTRIBUTE_READONLY);
    ide.Begin(IDM_EDIT_LINK_FILE);
    ide.Answer("Save Changes before Reloading ?", IDYES);
    ide.Answer("Can't write ");
    ide.Finish();
    // Made writable again, so that the next saving can succeed.
    SetFileAttributesA(ide.Path("thermostat.lkf").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_THAT(editors.Text(), HasSubstr("# kept"));
    editors.Type("# mine");
    ide.Begin(IDM_EDIT_LINK_FILE);
    ide.Answer("Save Changes before Reloading ?", IDYES);
    ide.Finish();
    // The text typed before No must be gone, and the one typed before the last Yes must have
    // reached the file.
    EXPECT_THAT(ide.Read("thermostat.lkf"), AllOf(HasSubstr("# mine"), Not(HasSubstr("# dropped"))));

    // While the file was manual, a change of the compiler's options left the preprocessed template as
    // it was; it is made again.
    ide.Write(".Vurl_Temp\\thermostat__lkf__.p", "# preprocessed for other options\n");
    tools.Choose({"Linker*"}, IDT_COMMAND_FILE_AUTOMATIC);
    ide.Answer("will remove all user changes", IDYES);
    ide.Finish();
    // Equal to the text from before the switch, so neither the user's changes nor the stale
    // preprocessed template written above have found their way in.
    EXPECT_EQ(ide.Read("thermostat.lkf"), generated);
    EXPECT_EQ(WithLf(editors.Text()), WithLf(generated));
    EXPECT_TRUE(editors.IsReadOnly());
}

TEST(LinkFile, AnAutomaticFileThatCannotBeRegeneratedIsShownAsItStands) {
    Ide ide;
    ide.Start(ide.CopySample());
    const Tree tools{ide, ProjectView::Tools};
    tools.Choose({"Linker*"}, IDT_COMMAND_FILE_MANUAL);
    // Different from what would be generated, so the checks at the end can tell which of the two
    // is shown. It must be written before the file is made read-only.
    ide.Write("thermostat.lkf", "# as it stands");
    SetFileAttributesA(ide.Path("thermostat.lkf").c_str(), FILE_ATTRIBUTE_READONLY);
    tools.Choose({"Linker*"}, IDT_COMMAND_FILE_AUTOMATIC);
    ide.Answer("will remove all user changes", IDYES);
    ide.Answer("Can't write thermostat.lkf");
    // Opening the file tries to generate it again and fails again, so the report comes a second
    // time. The editor must open all the same.
    ide.Begin(IDM_EDIT_LINK_FILE);
    ide.Answer("Can't write thermostat.lkf");
    ide.Finish();
    const Editors editors{ide};
    EXPECT_EQ(editors.ActiveTab(), "thermostat.lkf (read only)");
    EXPECT_EQ(editors.Text(), "# as it stands");
    // Windows does not delete a read-only file, so the attribute is taken off before the test
    // ends.
    SetFileAttributesA(ide.Path("thermostat.lkf").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(LinkFile, IsCreatedFromTheChipFileOrTheDefault) {
    Ide ide;
    ide.Start();
    const Editors editors{ide};
    ide.Write("untitled.lkf", "mine");
    // No comes first and must leave the file alone. The second round goes through the same steps
    // and finds "mine" still there until Yes is given.
    for (const int answer : {IDNO, IDYES}) {
        ide.Begin(IDM_CREATE_LINK_FILE);
        const DialogWindow dialog = ide.Dialog("Select Chip");
        dialog.Press(IDC_LKF_OK);
        ide.Answer("No Selected Chip");
        dialog.Select(IDC_CHIP_LIST, "N16M64").Close(IDC_LKF_OK);
        // Read while the question is still open: nothing may be written before it is answered.
        EXPECT_EQ(ide.Read("untitled.lkf"), "mine");
        ide.Answer("File Already Exists", answer);
    }
    ide.Finish();
    EXPECT_THAT(editors.Text(), StartsWith("# Link command file for the N16M64"));
    // The text must name the start-up file by its full path in this installation.
    EXPECT_THAT(LowerCase(editors.Text()), HasSubstr(ide.InstallPath("lib\\crts.n16")));

    const std::string defaultText = WithLf(ide.Read(ide.InstallPath("default.lkf")));
    RemoveFile(ide.InstallPath("chips.mdl"));
    // Without the chip file there is nothing to choose from, so no chip dialog comes up and the
    // next box is already the question about the existing file.
    ide.Begin(IDM_CREATE_LINK_FILE);
    ide.Answer("File Already Exists", IDYES);
    ide.Finish();
    EXPECT_EQ(WithLf(editors.Text()), defaultText);

    // Without a file of its own a project gets a copy of the default, which is saved under a new name,
    // also when the copy is shown again.
    ide.Run(IDM_EDIT_LINK_FILE);
    EXPECT_EQ(editors.ActiveTab(), "default.lkf");
    // The copy is written with CR LF line ends, whatever the ends of the installed file, so the
    // expected text is converted first.
    EXPECT_EQ(ide.Read("default.lkf"), WithCrLf(defaultText));
    editors.Type("#");
    ide.Begin(IDM_EDIT_LINK_FILE);
    ide.Answer("Save Changes before Reloading ?", IDYES);
    ide.ChooseFile("Save File As", ide.Path("own.lkf"));
    ide.Finish();
    EXPECT_EQ(editors.ActiveTab(), "default.lkf");
    // The typed '#' goes into the new file, while the copy of the default stays without it.
    EXPECT_EQ(WithLf(ide.Read("own.lkf")), '#' + defaultText);
    EXPECT_EQ(WithLf(ide.Read("default.lkf")), defaultText);
}

// The blanks inside the brackets are part of the chip's name.
TEST(LinkFile, AChipNameMayHoldBlanks) {
    Ide ide;
    // The two names differ only in their blanks. Trimming them would find "# plain", and a section
    // that did not end at the next bracketed line would bring in "# next".
    ide.Write(ide.InstallPath("chips.mdl"), "[B]\n# plain\n[ B ]\n# spaced\n[C]\n# next\n");
    ide.Start();
    ide.Begin(IDM_CREATE_LINK_FILE);
    ide.Dialog("Select Chip").Select(IDC_CHIP_LIST, " B ").Close(IDC_LKF_OK);
    ide.Finish();
    EXPECT_EQ(WithLf(Editors{ide}.Text()), "# spaced\n");
}

}  // namespace
}  // namespace vurl::test
