/*
 * Fills in the linker, builder, defines and librarian dialogs and compares the saved project file
 * and the tree with what was entered. A dialog is usually filled twice, first for Cancel and then
 * for OK, so the second filling also proves that the first left nothing behind. ExpectSaved saves
 * the project before it reads the file, so the modified mark has to be checked ahead of it.
 */
#include "resources/directories.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/tree.h"
#include "tests/scenarios/options/sample_project.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(Options, TheLinkerDialogStoresEverythingOrNothing) {
    ide.SetHost("LinkerBankSize", "16384");
    Start({{"Linker", "Cmd", "-sa"}, {"Linker", "Verbose", "YES"}, {"Linker", "LibPath", "obj;lst"}});
    // Makes all the edits and returns the dialog still open, so that the caller decides between
    // Cancel and OK. The clicks toggle and the list entry is removed by position, so a second call
    // gives the same result only if the first was fully discarded.
    const auto fill = [this] {
        const DialogWindow dialog = Open(IDM_SETUP_LINKER, "Link Configuration");
        EXPECT_FALSE(dialog.Item(IDC_LINK_COMMAND_CHECK).IsEnabled()) << "the link file is automatic";
        EXPECT_TRUE(dialog.Item(IDC_LINK_ERRORS_FILE).IsEnabled()) << "a box grays its button alone";
        EXPECT_FALSE(dialog.Item(IDC_LINK_ERRORS_FIND).IsEnabled());
        dialog.SetText(IDC_OUTPUT_FILE, "other.n16").Click(IDC_LINK_MAP_CHECK).Click(IDC_LINK_BANK_ON);
        for (const char* option : {"List unused symbols in the map", "Sort the map by name"})
            ClickOption(ide, dialog, option);

        // Press is used in these tests for buttons that bring up another window, which has to be
        // answered before the dialog can go on.
        dialog.Press(IDC_LINK_EDIT_LIBS_PATH);
        ide.Dialog("Libraries Path Editor")
            .Select(IDC_PATHEDIT_LIST, 0)
            .Click(IDC_PATHEDIT_REMOVE)
            .Close(IDC_DIRECTORY_OK);
        // The field is polled, as it need not be up to date when the path editor closes. Removing
        // entry 0 from obj;lst leaves lst; had an earlier Cancel kept its edit, nothing would be
        // left.
        ide.WaitFor("the new path", [&] { return dialog.Item(IDC_LINK_LIBS_PATH).Text() == "lst"; });

        // The box demands a file name that is still empty, so OK must leave the dialog open. The
        // caller can then type the name or cancel.
        dialog.Click(IDC_LINK_ERRORS_CHECK).Click(IDC_SETTINGS_OK);
        EXPECT_TRUE(IsWindowVisible(dialog.Handle())) << "the error file has no name";
        return dialog;
    };

    fill().Close(IDC_SETTINGS_CANCEL);
    EXPECT_FALSE(IsModified());
    ExpectSaved({{"Linker", "Cmd", "-sa"},
                 {"Linker", "OutputFile", "thermostat.n16"},
                 {"Linker", "MapFile", "thermostat.map"},
                 {"Linker", "LibPath", "obj;lst"}});

    fill().Type(IDC_LINK_ERRORS_FILE, "link.err").Close(IDC_SETTINGS_OK);
    // Sorting by name replaces -sa with -sn, and -u is added. The output name goes to two
    // sections, the unticked map becomes an empty value, and Verbose, which no step here touches,
    // must survive.
    ExpectSaved({{"Linker", "Cmd", "-sn -u"},
                 {"Linker", "OutputFile", "other.n16"},
                 {"Project", "ExecName", "other.n16"},
                 {"Linker", "InCmd", "thermostat.lkf"},
                 {"Linker", "MapFile", ""},
                 {"Linker", "ErrFile", "link.err"},
                 {"Linker", "LibPath", "lst"},
                 {"Linker", "BankSpec", "YES"},
                 {"Linker", "Verbose", "YES"}});
    EXPECT_TRUE(Tree{ide}.Has({"other.n16"}));
}

TEST_F(Options, TheBuilderDialogStoresNothingUntilEveryFilterHasPassed) {
    Start({{"Builder.User2", "Cmd", "kept"}});
    Open(IDM_SETUP_BUILDER, "Builder Configuration").Close(IDC_SETTINGS_OK);
    EXPECT_FALSE(IsModified()) << "nothing was changed";
    // Switches on two filters that have no command. OK complains about the first post filter, and
    // once that is typed in, about the second pre filter, so the filters are checked one at a
    // time.
    const auto fill = [this] {
        const DialogWindow dialog = Open(IDM_SETUP_BUILDER, "Builder Configuration");
        EXPECT_FALSE(dialog.Item(IDC_POST_FILTER2).IsEnabled());
        dialog.Click(IDC_RUN_QHEX).Click(IDC_RUN_PRE_FILTER2).Click(IDC_RUN_POST_FILTER1);
        ExpectRefusal(dialog, "Undefined User 1 Filter ");
        ExpectRefusal(dialog.Type(IDC_POST_FILTER1, "after"), "Undefined User 2 Filter ");
        return dialog;
    };

    fill().Close(IDC_SETTINGS_CANCEL);
    // Typing sets the modified mark and Cancel does not take it back, although none of the values
    // reach the project.
    EXPECT_TRUE(IsModified()) << "a filter was typed in";
    ExpectSaved({{"Builder.User1", "Cmd", ""}, {"Builder.Qhex", "Exec", "NO"}});

    const DialogWindow dialog = fill();
    const std::pair<int, const char*> buttons[] = {
        {IDC_QOBJ_OPTIONS, "Qobj"},   {IDC_QHEX_OPTIONS, "QHEX"},   {IDC_QPRD_OPTIONS, "QPRD"},
        {IDC_QLABS_OPTIONS, "QLABS"}, {IDC_QV695_OPTIONS, "QV695"}, {IDC_QVDWARF_OPTIONS, "QVDWARF"},
    };
    // The utility dialogs are opened from the half-filled builder dialog and cancelled, which must
    // not disturb the entries waiting for OK.
    for (const auto& [button, utility] : buttons) {
        dialog.Press(button);
        ide.Dialog(CatStrings(utility, " Configuration")).Close(IDCANCEL);
    }
    dialog.Type(IDC_PRE_FILTER2, "before").Close(IDC_SETTINGS_OK);
    EXPECT_TRUE(IsModified());
    // The second post filter was never switched on, so its Exec is NO, yet the command it had at
    // the start stays stored.
    ExpectSaved({{"Builder.Qhex", "Exec", "YES"},
                 {"Builder.Qobj", "Exec", "NO"},
                 {"Builder.User1", "Exec", "YES"},
                 {"Builder.User1", "Cmd", "after"},
                 {"Builder.PreUser2", "Cmd", "before"},
                 {"Builder.User2", "Exec", "NO"},
                 {"Builder.User2", "Cmd", "kept"}});

    Open(IDM_SETUP_BUILDER, "Builder Configuration").Click(IDC_RUN_QOBJ).Close(IDC_SETTINGS_OK);
    EXPECT_TRUE(IsModified()) << "a step was switched on";
    ExpectSaved({{"Builder.Qobj", "Exec", "YES"}});
}

TEST_F(Options, DefinesChangeTheTreeOnlyAfterOk) {
    Start();
    // Making first brings the files up to date, so the mark on filter.c checked below comes from
    // the changed defines.
    ide.Run(IDM_MAKE);
    const Tree files{ide};
    // Cancel has to come first: the expectations at the top of the second round are what check it.
    // The result of OK is checked after the loop.
    for (const int button : {IDC_SETTINGS_CANCEL, IDC_SETTINGS_OK}) {
        EXPECT_FALSE(IsModified());
        EXPECT_THAT(files.Children({"Defines"}), ElementsAre("SETPOINT=210", "TELEMETRY"));
        files.RightClick({"Defines"});
        const DialogWindow dialog = ide.Dialog("#defines");
        EXPECT_FALSE(IsWindowVisible(dialog.Item(IDC_DEFINES_ADD_PROJECT).Handle()));
        // Entry 1 is TELEMETRY. With it removed and NEW added, the list reads SETPOINT=210, NEW.
        dialog.Select(IDC_DEFINES_LIST, 1).Click(IDC_DEFINES_REMOVE);
        dialog.Type(IDC_ITEM_TEXT, "NEW").Click(IDC_DEFINES_ADD).Close(button);
    }
    EXPECT_TRUE(IsModified());
    EXPECT_THAT(files.Children({"Defines (*"}), ElementsAre("SETPOINT=210", "NEW"));
    EXPECT_EQ(files.Kind({"Source Files", "Control", "filter.c"}), TreeItemKind::MarkedFile);

    files.Choose({"Source Files", "main.c"}, IDT_FILE_DEFINES);
    const DialogWindow ofFile = ide.Dialog("#defines");
    ofFile.Type(IDC_ITEM_TEXT, "NEW").Click(IDC_DEFINES_ADD);
    // Adding the project's defines to a list that already holds NEW reports the duplicate but
    // still takes the rest, so SETPOINT=210 ends up after NEW.
    ExpectRefusal(ofFile, "Item: NEW already in List", IDC_DEFINES_ADD_PROJECT);
    ofFile.Close(IDC_SETTINGS_OK);
    ide.Finish();
    EXPECT_THAT(files.Children({"Source Files", "main.c", "Defines (*"}), ElementsAre("NEW", "SETPOINT=210"));

    files.RightClick({"Source Files", "Drivers", "Serial", "Defines"});
    ide.Dialog("#defines").Select(IDC_DEFINES_LIST, 0).Click(IDC_DEFINES_REMOVE).Close(IDC_SETTINGS_OK);
    // Project defines are numbered from 1, so NEW, second in the list, has key 2. The group's
    // removed define reads as empty.
    ExpectSaved({{"DriversGROUP1DEFINES", "DriversDEF0", ""}, {"PROJ_DEFINES", "2", "NEW"}});

    // The project file keeps no blanks around a value, and its defines end at the first empty one:
    // a typed define loses its blanks, and one of blanks alone is not added.
    files.RightClick({"Defines (*"});
    ide.Dialog("#defines")
        .Type(IDC_ITEM_TEXT, "   ")
        .Click(IDC_DEFINES_ADD)
        .Type(IDC_ITEM_TEXT, "  LATE=1 ")
        .Click(IDC_DEFINES_ADD)
        .Close(IDC_SETTINGS_OK);
    // Key 3 holds the trimmed text, and the empty key 4 shows that the entry of blanks took no
    // number.
    ExpectSaved({{"PROJ_DEFINES", "3", "LATE=1"}, {"PROJ_DEFINES", "4", ""}});
}

TEST_F(Options, ALibraryIsNamedAndListedAndRunsNoUtilities) {
    ide.Write("My Lib.n16", ide.Read(ide.InstallPath("LIB\\libis.n16")));
    // Qhex starts switched on. The builder dialog is confirmed without an edit, and the last save
    // in this test expects Exec to be NO.
    Start({{"Project", "Type", "LIBRARY"}, {"Builder.Qhex", "Exec", "YES"}});
    Open(IDM_SETUP_BUILDER, "Builder Configuration").Close(IDC_SETTINGS_OK);

    Tree{ide, ProjectView::Tools}.RightClick({"Librarian", "Options"});
    const DialogWindow dialog = ide.Dialog("Librarian Configuration");
    // Find is offered while a library is named when the dialog opens, and the box does not change that.
    EXPECT_TRUE(dialog.Item(IDC_OUTPUT_CHECK).IsChecked());
    dialog.Click(IDC_OUTPUT_CHECK);
    EXPECT_TRUE(dialog.Item(IDC_OUTPUT_FILE).IsEnabled());
    EXPECT_TRUE(dialog.Item(IDC_LIB_OUTPUT_FIND).IsEnabled());
    // With the box ticked again and the name cleared, the project falls back to thermostat.n16.
    // The empty name is also what the next dialog needs to open with Find grayed.
    dialog.Click(IDC_OUTPUT_CHECK).SetText(IDC_OUTPUT_FILE, "").Close(IDC_SETTINGS_OK);
    ExpectSaved({{"Project", "ExecName", "thermostat.n16"}});

    Tree{ide, ProjectView::Tools}.RightClick({"Librarian", "Options"});
    const DialogWindow unnamed = ide.Dialog("Librarian Configuration");
    EXPECT_FALSE(unnamed.Item(IDC_LIB_OUTPUT_FIND).IsEnabled());
    unnamed.Click(IDC_OUTPUT_CHECK);
    EXPECT_FALSE(unnamed.Item(IDC_LIB_OUTPUT_FIND).IsEnabled());
    unnamed.Type(IDC_OUTPUT_FILE, "My Lib.n16").Click(IDC_LIB_NO_PATH_NAMES).Close(IDC_SETTINGS_OK);
    ExpectSaved({{"Project", "ExecName", "My Lib.n16"},
                 {"Librarian", "NOPATH", "YES"},
                 {"Librarian", "Create", "YES"},
                 {"Builder.Qhex", "Exec", "NO"}});

    const Editors editors{ide};
    Tree{ide}.Choose({"My Lib.n16"}, IDT_OUTPUT_MODULES);
    ide.Finish();
    EXPECT_EQ(editors.ActiveTab(), "Library Contents for: My Lib.n16 (read only)");
    // The module listing is kept because the symbol listing becomes the active text next, and the
    // two must differ.
    const std::string modules = editors.Text();
    Tree{ide}.Choose({"My Lib.n16"}, IDT_OUTPUT_SYMBOLS);
    ide.Finish();
    EXPECT_EQ(editors.ActiveTab(), "Library Symbols for: My Lib.n16 (read only)");
    EXPECT_THAT(editors.Text(), HasSubstr("_memcpy"));
    EXPECT_NE(editors.Text(), modules);
    EXPECT_FALSE(FileExists(TempFileName()));
}

}  // namespace
}  // namespace vurl::test
