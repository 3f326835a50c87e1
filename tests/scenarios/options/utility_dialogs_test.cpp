/*
 * Works the settings dialogs of the converters, the inspector, the examiner and the lister by
 * their controls, then compares the keys that their OK stores in the project's Builder sections. A
 * test first calls Start, with profile entries if the dialog is to find some, then opens a dialog
 * by its menu command, clicks and types, and closes it with OK or Cancel. ExpectRefusal covers
 * input that must keep the dialog open. Many dialogs are opened a second time and closed with OK
 * untouched, so that a value which loads differently from how it was stored shows up in the
 * comparison.
 */
#include "base/win/window.h"
#include "tests/scenarios/options/sample_project.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;

TEST_F(Options, TheHexConverterDialogFoldsChecksAndStores) {
    Start();
    const DialogWindow dialog = Open(IDM_SETUP_QHEX, "QHEX Configuration");
    // Measured before the first click on the button, as the folded height is the yardstick for the
    // unfolded one.
    const int folded = Height(WindowRect(dialog.Handle()));
    EXPECT_FALSE(IsShown(dialog.Item(IDC_QHEX_START).Handle()));
    dialog.Click(IDC_ADVANCED);
    // Folded, the dialog is two fifths of its full height. The division comes first and drops the
    // remainder, so a full height of 504 gives 504 / 5 * 2 = 200.
    EXPECT_EQ(Height(WindowRect(dialog.Handle())) / 5 * 2, folded);
    EXPECT_EQ(dialog.Item(IDC_ADVANCED).Text(), "Hide &Advanced");
    // Unfolding alone does not show the paging styles. They wait for the paging box, which is why
    // the test ticks that box before it selects a style.
    EXPECT_FALSE(IsShown(dialog.Item(IDC_QHEX_PAGING_STYLE).Handle()));
    EXPECT_EQ(dialog.List(IDC_QHEX_FORMAT).Selection(), 0);
    // The format list starts on its first row, but the paging list starts with none chosen, so the
    // two defaults are checked apart.
    EXPECT_EQ(dialog.List(IDC_QHEX_PAGING_STYLE).Selection(), std::nullopt);

    dialog.Select(IDC_QHEX_FORMAT, " Intel Hex").Click(IDC_QHEX_INCREASING);
    // The start field is to end as 0x1F: the g and the blank are not taken, the F is, and the 9
    // goes again with the backspace. The stored AbsAddr below confirms it.
    dialog.Type(IDC_QHEX_START, "0x1gF 9\b").Type(IDC_QHEX_BIAS, "2").Type(IDC_QHEX_ENTRY, "3");
    dialog.Type(IDC_QHEX_BYTES_PER_LINE, "4").Click(IDC_PAGING).Select(IDC_QHEX_PAGING_STYLE, " NORAL Style");
    // The segment "gone" takes row 0 and is removed later. The other two differ in case only and
    // must both be kept, as segment names are compared exactly.
    for (const char* segment : {"gone", "text", "Text"})
        dialog.SetText(IDC_ITEM_TEXT, segment).Click(IDC_QHEX_ADD);
    // The field still holds "Text", the last name added, so pressing Add once more meets a true
    // duplicate.
    ExpectRefusal(dialog, "Item: Text already in List", IDC_QHEX_ADD);
    // With row 0 removed the other two move up, so they are stored as SEG0 and SEG1 with no gap.
    dialog.Select(IDC_QHEX_SEGMENTS, 0).Click(IDC_ITEM_REMOVE);
    // After a removal no row is selected, and the button must not offer to remove nothing.
    EXPECT_FALSE(dialog.Item(IDC_ITEM_REMOVE).IsEnabled());
    ide.Screenshot("qhex unfolded", dialog.Handle());

    // Both boxes are ticked with their fields empty, and the dialog is folded again. The header is
    // complained of first; the missing output file is told only once a header has been typed.
    dialog.Click(IDC_QHEX_HEADER_CHECK).Click(IDC_OUTPUT_CHECK).Click(IDC_ADVANCED);
    ExpectRefusal(dialog, "Wrong Header String ");
    EXPECT_FALSE(IsShown(dialog.Item(IDC_QHEX_HEADER).Handle())) << "a refusal leaves the dialog folded";
    dialog.Click(IDC_ADVANCED);
    ExpectRefusal(dialog.Type(IDC_QHEX_HEADER, "head"), " Wrong Output File");
    dialog.Press(IDC_OUTPUT_FIND);
    // The file is chosen by its full path but stored as obj\out.hex, relative to the project.
    ide.ChooseFile("Output To", ide.Path("obj\\out.hex"));
    // The name reaches the field some time after the file dialog has closed. An OK before that
    // would meet the refusal for a missing output file.
    ide.WaitFor("the chosen file", [&] { return !dialog.Item(IDC_OUTPUT_FILE).Text().empty(); });
    dialog.Close(IDC_SETTINGS_OK);
    EXPECT_TRUE(IsModified());

    // What it shows again is what it stores again.
    Open(IDM_SETUP_QHEX, "QHEX Configuration").Close(IDC_SETTINGS_OK);
    // Cancel must drop the click on the header button, so Noheader is still expected to be NO
    // below.
    Open(IDM_SETUP_QHEX, "QHEX Configuration").Click(IDC_QHEX_NO_HEADER).Close(IDC_SETTINGS_CANCEL);
    const char* qhex = "Builder.Qhex";
    // The list rows are stored as the converter's own words: " Intel Hex" becomes the letter i,
    // and " NORAL Style" becomes Noral.
    ExpectSaved({{qhex, "Format", "i"},
                 {qhex, "Noheader", "NO"},
                 {qhex, "Increasing", "YES"},
                 {qhex, "AbsAddr", "0x1F"},
                 {qhex, "Bias", "2"},
                 {qhex, "Entry", "3"},
                 {qhex, "MaxBytes", "4"},
                 {qhex, "Paginated", "Noral"},
                 {qhex, "HeaderString", "head"},
                 {qhex, "OutputFile", "obj\\out.hex"},
                 {qhex, "SEG0", "text"},
                 {qhex, "SEG1", "Text"}});

    const DialogWindow again = Open(IDM_SETUP_QHEX, "QHEX Configuration");
    // Unticking a box clears what it governs: the file name becomes empty and the paging style
    // becomes OFF. The paging box lies in the folded part, so the dialog is unfolded before the
    // click.
    again.Click(IDC_OUTPUT_CHECK).Click(IDC_ADVANCED).Click(IDC_PAGING).Close(IDC_SETTINGS_OK);
    ExpectSaved({{qhex, "OutputFile", ""}, {qhex, "Paginated", "OFF"}});
}

// The converter takes any format letter. One that the list lacks shows as none, and stays.
TEST_F(Options, TheHexConverterKeepsAFormatThatItsListLacks) {
    const char* qhex = "Builder.Qhex";
    // SPECIFICS=YES is what a configured tool carries in the project, so the dialog has to take
    // the format from the file and not preselect its first row.
    Start({{qhex, "SPECIFICS", "YES"}, {qhex, "Format", "s"}});
    const DialogWindow unlisted = Open(IDM_SETUP_QHEX, "QHEX Configuration");
    // No row may be selected for the letter s. Had the list fallen back to a row, the OK below
    // would replace the letter by that row's.
    EXPECT_EQ(unlisted.List(IDC_QHEX_FORMAT).Selection(), std::nullopt);
    // A file for the converter to write may be named in a folder that the build has yet to make.
    unlisted.Click(IDC_OUTPUT_CHECK).Press(IDC_OUTPUT_FIND);
    ide.ChooseFile("Output To", ide.Path("hex\\out.s19"));
    // The folder hex does not exist, and still the name must arrive in its short form, relative to
    // the project.
    ide.WaitFor("the chosen file", [&] { return unlisted.Item(IDC_OUTPUT_FILE).Text() == "hex\\out.s19"; });
    unlisted.Close(IDC_SETTINGS_OK);
    ExpectSaved({{qhex, "Format", "s"}, {qhex, "OutputFile", "hex\\out.s19"}});

    Open(IDM_SETUP_QHEX, "QHEX Configuration")
        .Select(IDC_QHEX_FORMAT, " Motorola S3 Records")
        .Close(IDC_SETTINGS_OK);
    const DialogWindow listed = Open(IDM_SETUP_QHEX, "QHEX Configuration");
    // Row number and stored value are different things: the S3 records stand in row 2, counted
    // from 0, and are stored as the digit 3.
    EXPECT_EQ(listed.List(IDC_QHEX_FORMAT).Selection(), 2);
    listed.Close(IDC_SETTINGS_OK);
    ExpectSaved({{qhex, "Format", "3"}});
}

TEST_F(Options, TheInspectorAndTheExaminerTurnRowsIntoCommands) {
    Start();
    const DialogWindow qobj = Open(IDM_SETUP_QOBJ, "Qobj Configuration");
    // The text is typed behind the tool's name, which the field already holds.
    qobj.Type(IDC_OPTION_TEXT, " -s -zz");
    EXPECT_EQ(qobj.List(IDC_OPTION_LIST).Selection(), 3) << "the row of the last option typed";
    // Four backspaces take away exactly " -zz", the word that names no option, and leave "qobj
    // -s".
    qobj.Type(IDC_OPTION_TEXT, "\b\b\b\b");
    ClickOption(ide, qobj, "Show the header");
    // The header option was chosen last but stands first, because the line is put together in the
    // order of the rows and not of the clicks.
    EXPECT_EQ(qobj.Item(IDC_OPTION_TEXT).Text(), "qobj -h -s");
    const Control rows = qobj.Item(IDC_OPTION_LIST);
    // The rows run -h, -n, -r, -s, and the selection starts on -h, the row just clicked. Down
    // reaches -n and sets it, down again reaches -r and sets it, and up returns to -n, which is
    // now cleared, leaving -h -r -s.
    const std::pair<WPARAM, const char*> keys[] = {
        {VK_DOWN, "qobj -h -n -s"}, {VK_DOWN, "qobj -h -n -r -s"}, {VK_UP, "qobj -h -r -s"}};
    for (const auto& [key, expected] : keys) {
        ide.Do([rows, key] { rows.Send(WM_KEYDOWN, key); });
        EXPECT_EQ(qobj.Item(IDC_OPTION_TEXT).Text(), expected) << "a row that the keys reach toggles";
    }
    // The word -own matches no row. It must survive both the refusal and the storing, as the
    // dialog opened next shows.
    ExpectRefusal(qobj.Type(IDC_OPTION_TEXT, " -own").Click(IDC_OUTPUT_CHECK), "Undefined OutputFile");
    qobj.Type(IDC_OUTPUT_FILE, "info.txt").Close(IDC_SETTINGS_OK);
    // It opens again on the line that it stored, the word that names no option too.
    const DialogWindow again = Open(IDM_SETUP_QOBJ, "Qobj Configuration");
    EXPECT_EQ(again.Item(IDC_OPTION_TEXT).Text(), "qobj -h -r -s -own");
    again.Close(IDC_SETTINGS_OK);

    const DialogWindow qprd = Open(IDM_SETUP_QPRD, "QPRD Configuration");
    ClickOption(ide, qprd, "Show addresses");
    qprd.Click(IDC_ADVANCED)
        .Type(IDC_ITEM_TEXT, "main")
        .Click(IDC_QPRD_ADD_FUNCTION)
        .Click(IDC_QPRD_SHOW_FILES);
    // The files of a level come before those of its groups: first the two that belong to no group,
    // then Control, then the own files of Drivers, then uart.c from its subgroup Serial, and last
    // the vector file.
    EXPECT_THAT(qprd.List(IDC_QPRD_PROJECT_FILES).Entries(),
                ElementsAre("src\\delay.s", "src\\main.c", "src\\control\\filter.c",
                            "src\\control\\regulator.c", "src\\drivers\\relay.c", "src\\drivers\\sensor.c",
                            "src\\drivers\\uart.c", "thermostat_vector.c"));
    EXPECT_FALSE(qprd.Item(IDC_QPRD_ADD_FUNCTION).IsEnabled());
    // Row 1, counted from 0, is src\main.c, which is stored as FILE0.
    qprd.Select(IDC_QPRD_PROJECT_FILES, 1).Click(IDC_QPRD_ADD_FILE);
    ide.Screenshot("qprd unfolded", qprd.Handle());
    ExpectRefusal(qprd.Click(IDC_OUTPUT_CHECK), " Missing Output File ");
    // The second click unticks the output box again, so the OK passes without a file name and none
    // is expected in the saved keys.
    qprd.Click(IDC_OUTPUT_CHECK).Close(IDC_SETTINGS_OK);
    Open(IDM_SETUP_QPRD, "QPRD Configuration").Close(IDC_SETTINGS_OK);

    // The inspector's Cmd keeps the tool's name in front, while the examiner's holds the options
    // alone.
    ExpectSaved({{"Builder.Qobj", "Cmd", "qobj -h -r -s -own"},
                 {"Builder.Qobj", "OutputFile", "info.txt"},
                 {"Builder.Qprd", "Cmd", "-a"},
                 {"Builder.Qprd", "FILE0", "src\\main.c"},
                 {"Builder.Qprd", "FUNC0", "main"}});
}

// Only a converter that was never configured offers its first button; one configured without
// paging offers none, so that ticking the box alone stores no paging.
TEST_F(Options, TheIeeeConverterPreselectsItsPagingOnlyBeforeItsFirstSettings) {
    Start();
    // The OK that ends the first pass is what makes the converter configured for the second. The
    // pass itself only ticks and unticks the box, so no paging is stored on the way.
    for (const bool configured : {false, true}) {
        const DialogWindow dialog = Open(IDM_SETUP_QV695, "QV695 Configuration");
        EXPECT_FALSE(IsShown(dialog.Item(IDC_PAGING_PHYSICAL).Handle()));
        dialog.Click(IDC_PAGING);
        // In the first pass ticking the box brings a preselected physical button; in the second
        // neither button is checked.
        EXPECT_EQ(dialog.Item(IDC_PAGING_PHYSICAL).IsChecked(), !configured);
        EXPECT_FALSE(dialog.Item(IDC_PAGING_LOGICAL).IsChecked());
        dialog.Click(IDC_PAGING).Close(IDC_SETTINGS_OK);
    }
    const DialogWindow dialog = Open(IDM_SETUP_QV695, "QV695 Configuration");
    // The box is ticked and no button chosen, which has to be stored as 0, the digit for no
    // paging.
    dialog.Click(IDC_PAGING).Close(IDC_SETTINGS_OK);
    ExpectSaved({{"Builder.Qv695", "SPECIFICS", "YES"}, {"Builder.Qv695", "Paged", "0"}});
}

TEST_F(Options, TheListerAndTheConvertersStoreTheirPaging) {
    const char* qlabs = "Builder.Qlabs";
    const char* qv695 = "Builder.Qv695";
    const char* qvdwarf = "Builder.QvDwf";
    // The host's settings are written before the start, like the project entries that Start is
    // given.
    ide.SetHost("PagedData", "YES");
    // None of these digits has a button in its dialog. They stand for values from a file that the
    // dialogs cannot show.
    Start({{qv695, "SPECIFICS", "YES"},
           {qv695, "Model", "7"},
           {qlabs, "SPECIFICS", "YES"},
           {qlabs, "Paging", "7"},
           {qvdwarf, "SPECIFICS", "YES"},
           {qvdwarf, "Paged", "5"}});

    // A paging digit that no button stands for gives the tool no paging option, and shows as none:
    // an OK that changes nothing stores none. The lister's first button waits behind the box.
    const DialogWindow unknown = Open(IDM_SETUP_QLABS, "QLABS Configuration");
    EXPECT_FALSE(unknown.Item(IDC_PAGING).IsChecked());
    EXPECT_FALSE(IsShown(unknown.Item(IDC_QLABS_STANDARD).Handle()));
    EXPECT_TRUE(unknown.Item(IDC_QLABS_STANDARD).IsChecked());
    unknown.Close(IDC_SETTINGS_OK);
    const DialogWindow unknownDwarf = Open(IDM_SETUP_QVDWARF, "QVDWARF Configuration");
    EXPECT_FALSE(unknownDwarf.Item(IDC_PAGING).IsChecked());
    EXPECT_FALSE(unknownDwarf.Item(IDC_PAGING_LOGICAL).IsChecked());
    unknownDwarf.Close(IDC_SETTINGS_OK);
    // The 7 and the 5 have both turned into 0. The IEEE converter's dialog has not been opened
    // yet, so its Model is left for the last comparison.
    ExpectSaved({{qlabs, "SPECIFICS", "YES"}, {qlabs, "Paging", "0"}, {qvdwarf, "Paged", "0"}});
    const DialogWindow lister = Open(IDM_SETUP_QLABS, "QLABS Configuration");
    lister.Press(IDC_QLABS_BROWSE);
    ide.Dialog("Select a Path").Close(IDOK);
    const Control directory = lister.Item(IDC_QLABS_DIRECTORY);
    // The chosen folder arrives after its dialog has closed. Which one it is depends on the
    // machine, so the test only asks that it exists.
    ide.WaitFor("the chosen folder", [&] { return IsDirectory(directory.Text()); });
    // Typing adds to what a field holds, so the folder is cleared first; otherwise LsDir would be
    // more than "lst".
    lister.SetText(IDC_QLABS_DIRECTORY, "");
    lister.Click(IDC_PAGING)
        .Click(IDC_QLABS_PROMIC)
        .Click(IDC_QLABS_LIBRARIES)
        .Type(IDC_QLABS_DIRECTORY, "lst");
    lister.Type(IDC_QLABS_LISTING_EXTENSION, ".ls").Type(IDC_QLABS_ABSOLUTE_EXTENSION, ".la");
    ide.Screenshot("qlabs paged", lister.Handle());
    lister.Close(IDC_SETTINGS_OK);

    const DialogWindow ieee = Open(IDM_SETUP_QV695, "QV695 Configuration");
    ieee.Click(IDC_PAGING)
        .Click(IDC_PAGING_PHYSICAL)
        .Click(IDC_QV695_DATA_PAGING)
        .Click(IDC_QV695_OLD_FORMAT)
        .Click(IDC_OUTPUT_CHECK);
    ide.Screenshot("qv695 paged", ieee.Handle());
    // The ticked box demands a name, and the refusal must leave the other choices standing, since
    // they are stored after the name is typed.
    ExpectRefusal(ieee, "Missing Output File Name ");
    ieee.Type(IDC_OUTPUT_FILE, "a.695").Close(IDC_SETTINGS_OK);

    const DialogWindow dwarf = Open(IDM_SETUP_QVDWARF, "QVDWARF Configuration");
    dwarf.Click(IDC_PAGING).Click(IDC_PAGING_LOGICAL).Click(IDC_QVDWF_STACK_OFFSET).Click(IDC_VERBOSE);
    dwarf.Type(IDC_QVDWF_BANK_START, "0x8000").Type(IDC_QVDWF_BANK_SHIFT, "14").Close(IDC_SETTINGS_OK);
    // Opened and confirmed untouched, to show that each value is read back as it was written.
    Open(IDM_SETUP_QVDWARF, "QVDWARF Configuration").Close(IDC_SETTINGS_OK);

    // Physical paging is stored as 1 and logical as 2. The unknown Model 7 has become empty, as no
    // row was chosen for it.
    ExpectSaved({{qlabs, "Paging", "2"},
                 {qlabs, "AddLibs", "YES"},
                 {qlabs, "LocalDir", "NO"},
                 {qlabs, "LsDir", "lst"},
                 {qlabs, "LsSuffix", ".ls"},
                 {qlabs, "LaSuffix", ".la"},
                 {qv695, "Paged", "1"},
                 {qv695, "Dpaged", "YES"},
                 {qv695, "OldFmt", "YES"},
                 {qv695, "Model", ""},
                 {qv695, "OutputFile", "a.695"},
                 {qvdwarf, "Paged", "2"},
                 {qvdwarf, "AddStackOffset", "YES"},
                 {qvdwarf, "Verbose", "YES"},
                 {qvdwarf, "DupHeaders", "NO"},
                 {qvdwarf, "PageStart", "0x8000"},
                 {qvdwarf, "PageShift", "14"}});
}

}  // namespace
}  // namespace vurl::test
