/*
 * Drives the IDE through choosing a target for a new or an existing project and checks what
 * follows from it: the link file, the vector file, the tree and the saved project. The helpers
 * open the dialog, pick a target from its nested menu and read the project back after saving it. A
 * command that raises a dialog or message is started with Begin, and then answered and finished in
 * that order, while Run serves commands that need no answer. Some tests damage a target's
 * description in the installation to see how failures are handled.
 */
#include "resources/targets.h"

#include <gmock/gmock.h>

#include "base/win/files.h"
#include "tests/scenarios/build/build_support.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char kSampleTarget[] = "devices_n16\\general\\N16G32.TGT";

// The id of the item at the end of a path through the submenus.
int MenuId(HMENU menu, std::span<const std::string> path) {
    // Each level looks for the first name of the path and hands the rest to the submenu found
    // there: for {"GENERAL", "N16G16"} this level matches "GENERAL" and the next one returns the
    // id of "N16G16". The path must not be empty, as front() is read for every item. The first
    // label that matches decides, and later duplicates are not tried.
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        char label[MAX_PATH];
        GetMenuStringA(menu, position, label, sizeof label, MF_BYPOSITION);
        if (label != path.front()) continue;
        return path.size() == 1 ? GetMenuItemID(menu, position)
                                : MenuId(GetSubMenu(menu, position), path.subspan(1));
    }
    Fail("the target menu lacks " + path.front());
}

// Returns only when the name field shows the last name of the path, so that a caller can go on to
// press OK without overtaking the menu's choice.
void ChooseTarget(Ide& ide, const DialogWindow& dialog, const StringList& path) {
    dialog.Press(IDC_TARGET_SELECT);
    const PopupWindow popup = ide.Popup();
    popup.Choose(MenuId(popup.Menu(), path));
    ide.WaitFor("the target's name", [&] { return dialog.Item(IDC_TARGET_NAME).Text() == path.back(); });
}

// The default label fits whichever N16 target the tree shows at its root. A project without a
// target has "Generic" there, which the caller must then pass.
DialogWindow OpenTargetDialog(Ide& ide, std::string label = "N16*") {
    Tree{ide}.RightClick({std::move(label)});
    return ide.Dialog("Select Target");
}

// The project is read from disk, so it has to be saved first, or the result would lack the changes
// just made. Saving also means that a later "*" in the title stands for a newer change.
Profile SavedProject(Ide& ide, std::string_view name) {
    ide.Run(IDM_SAVE_PROJECT);
    return Profile{ide.Read(name)};
}

// Replaces the first occurrence only. The text must be present: otherwise find returns npos and
// replace throws std::out_of_range, which ends the test instead of letting it run on an unchanged
// description.
void ChangeDescription(Ide& ide, std::string_view from, std::string_view to,
                       std::string_view target = kSampleTarget) {
    std::string text = ide.Read(ide.InstallPath(target));
    ide.Write(ide.InstallPath(target), text.replace(text.find(from), from.size(), to));
}

TEST(Targets, NewApplicationGetsTheChosenTargetsFiles) {
    Ide ide;
    ide.Start();
    ide.Begin(IDM_NEW_APPLICATION);
    ide.Dialog("Select Target").Press(IDC_TARGET_CANCEL);
    // No gives up the new application, which is why the command is begun afresh below.
    ide.Answer("NO Target Specifed", IDNO);

    ide.Begin(IDM_NEW_APPLICATION);
    const DialogWindow dialog = ide.Dialog("Select Target");
    // Without a project the choices are left as the dialog comes.
    EXPECT_EQ(dialog.Item(IDC_TARGET_NAME).Text(), "Generic");
    for (const int id : {IDC_TARGET_LINK_FILE, IDC_TARGET_STANDARD, IDC_TARGET_FLOAT}) {
        EXPECT_TRUE(dialog.Item(id).IsEnabled() && !dialog.Item(id).IsChecked()) << id;
    }
    dialog.SetText(IDC_TARGET_NAME, "N16G32");
    EXPECT_FALSE(dialog.Item(IDC_TARGET_LINK_FILE).IsChecked()) << "a name that is typed changes no choice";
    // The menu before the refusal: pressed just after a message box has gone, its button now and then
    // opens no menu under the test's load, which no user's click comes quick enough to meet.
    ChooseTarget(ide, dialog, {"CONTROL", "MOTOR", "N16M64"});
    // An unknown name is refused with a message and the dialog stays open, so the same window
    // takes the valid name next.
    dialog.SetText(IDC_TARGET_NAME, "N99").Press(IDC_TARGET_OK);
    ide.Answer("Unknown Target: N99");
    dialog.SetText(IDC_TARGET_NAME, "N16M64");
    dialog.Click(IDC_TARGET_DATA_INIT).Click(IDC_TARGET_FLOAT);
    ide.Screenshot("Select Target chosen", dialog.Handle());
    dialog.Close(IDC_TARGET_OK);
    ide.ChooseFile("Create New Project", ide.Path("My Pump.prjn16"));
    ide.Finish();

    const std::string linkFile = ide.Read("My Pump.lkf");
    for (const char* line :
         {"\r\n+inc \"My Pump.obl\"\r\n", "\r\n\"My Pump_vector.o\"\r\n", "crtsi.n16", "libfl.n16"}) {
        EXPECT_THAT(linkFile, HasSubstr(line));
    }
    // "crts.n16" is not contained in "crtsi.n16", so this does not contradict the search above:
    // the one start-up file must be there without the other.
    EXPECT_THAT(linkFile, Not(HasSubstr("crts.n16")));
    EXPECT_THAT(ide.Read("My Pump.obl"), HasSubstr("+def nofiles=1\r\n"));
    EXPECT_THAT(ide.Read("my pump_vector.c"), testing::StartsWith("/* Interrupt vectors of the N16M64"));
    EXPECT_TRUE(Tree{ide}.Has({"Source Files", "Vector_File", "my pump_vector.c"}));

    const Profile project = SavedProject(ide, "My Pump.prjn16");
    EXPECT_EQ(project.Read("N16 C Compiler", "Cmd"), "qcn16 +debug  +modl +mac");
    EXPECT_EQ(project.Read("Target", "Directory"), "devices_n16\\control\\motor");
    EXPECT_EQ(project.Read("Linker", "OutputFile"), "My Pump.n16");
}

// Without a project no start-up button comes checked, and a name may be typed without the menu.
TEST(Targets, ATargetWithNoStartUpChosenTakesTheUserDefinedOne) {
    Ide ide;
    ide.Start();
    ide.Begin(IDM_NEW_APPLICATION);
    ide.Dialog("Select Target").SetText(IDC_TARGET_NAME, "N16G32").Close(IDC_TARGET_OK);
    ide.ChooseFile("Create New Project", ide.Path("typed.prjn16"));
    ide.Finish();
    // The user-defined start-up is stored under the name "Custom".
    EXPECT_EQ(SavedProject(ide, "typed.prjn16").Read("Target", "Startup"), "Custom");
}

TEST(Targets, ChangingTheTargetOfAProject) {
    Ide ide;
    ide.Start(ide.CopySample());

    // What was picked in a dialog that was given up leaves no trace in the next.
    DialogWindow dialog = OpenTargetDialog(ide);
    ChooseTarget(ide, dialog, {"CONTROL", "POWER", "N16P128"});
    dialog.Press(IDC_TARGET_CANCEL);
    ide.Answer("NO Target Specifed", IDNO);
    // Known text is put in the vector file first, so that after No to replacing it the last check
    // can tell that it still reads "mine".
    ide.Write("thermostat_vector.c", "mine");
    const Tree files{ide};
    // Collapsed beforehand, so that the expanded state checked below has to come from the change
    // of target.
    files.Collapse({"Source Files"});
    OpenTargetDialog(ide).Close(IDC_TARGET_OK);
    ide.Answer("thermostat_vector.c already exists", IDNO);
    ide.Finish();
    EXPECT_TRUE(TreeView_GetItemState(files.Handle(), files.Item({"Source Files"}), TVIS_EXPANDED));
    EXPECT_THAT(files.Children({"Source Files"}),
                testing::IsSupersetOf({"Vector_File", "Control", "Drivers"}));
    EXPECT_EQ(files.Children({"Source Files"}).front(), "Vector_File");
    Profile project = SavedProject(ide, "thermostat.prjn16");
    EXPECT_EQ(project.Read("Target", "Directory"), "devices_n16\\general");
    EXPECT_EQ(project.Read("Target", "Startup"), "Init");
    // The group comes first in the tree but last in the project file: key 3 holds it and key 4
    // reads as empty.
    EXPECT_EQ(project.Read("Groups", "3"), "Vector_File");
    EXPECT_EQ(project.Read("Groups", "4"), "");
    EXPECT_EQ(ide.Read("thermostat_vector.c"), "mine");

    dialog = OpenTargetDialog(ide);
    ChooseTarget(ide, dialog, {"GENERAL", "N16G16"});
    // The vectors choice came checked, as the previous OK made the vector group without a click.
    // This click therefore clears it, and the group and its line in the link file must go.
    dialog.Click(IDC_TARGET_VECTORS).Close(IDC_TARGET_OK);
    ide.Finish();
    EXPECT_THAT(ide.Title(), testing::EndsWith("*"));
    EXPECT_THAT(ide.Read("thermostat.lkf"), AllOf(HasSubstr("N16G16"), Not(HasSubstr("vector"))));
    EXPECT_FALSE(Tree{ide}.Has({"Source Files", "Vector_File"}));

    OpenTargetDialog(ide).Press(IDC_TARGET_CANCEL);
    // Yes accepts a project without a target, where No above kept the old one. The saved
    // derivative is then empty.
    ide.Answer("NO Target Specifed", IDYES);
    ide.Answer(" Target changed\nVerify you link file");
    EXPECT_EQ(SavedProject(ide, "thermostat.prjn16").Read("Target", "Derivative"), "");

    // The item stays, to choose a target again; and only without a target is a command file made.
    const Tree tools{ide, ProjectView::Tools};
    EXPECT_THAT(tools.Children({"Linker"}),
                testing::ElementsAre("Options", "Command File", "Create Command File"));
    EXPECT_EQ(files.Children({}).front(), "Generic");
    dialog = OpenTargetDialog(ide, "Generic");
    ChooseTarget(ide, dialog, {"GENERAL", "N16G16"});
    dialog.Click(IDC_TARGET_VECTORS).Close(IDC_TARGET_OK);
    ide.Finish();
    EXPECT_EQ(files.Children({}).front(), "N16G16");
    EXPECT_THAT(tools.Children({"Linker"}), testing::ElementsAre("Options", "Command File"));
    EXPECT_EQ(SavedProject(ide, "thermostat.prjn16").Read("Target", "Derivative"), "N16G16");
}

TEST(Targets, TheOptionsOfANewTargetTakeEffectAtOnce) {
    Ide ide;
    ide.Start(ide.CopySample());
    // Building first leaves main.c up to date, so a command for it in the second make shows that
    // the changed options alone were reason to compile it again.
    ide.Run(IDM_MAKE);

    const DialogWindow dialog = OpenTargetDialog(ide);
    ChooseTarget(ide, dialog, {"CONTROL", "MOTOR", "N16M64"});
    dialog.Close(IDC_TARGET_OK);
    ide.Answer("thermostat_vector.c already exists", IDYES);
    ide.Run(IDM_MAKE);
    EXPECT_THAT(ScriptCommands(ide), testing::Contains(AllOf(HasSubstr("main.c"), HasSubstr("+modl +mac"),
                                                             Not(HasSubstr("+mods")))));
}

TEST(Targets, FailedPreprocessingKeepsTheLinkFileAndStopsTheLink) {
    Ide ide;
    const std::string sample = ide.CopySample();
    // An #error directive in place of the marker makes preprocessing the template fail, once while
    // the project opens and again on the make. The planted "# old" must outlast both.
    ChangeDescription(ide, "__STP_FILES__", "#error broken");
    ide.Write("thermostat.lkf", "# old");
    ide.BeginStart(sample);
    ide.Answer("Preprocessing its template failed");
    ide.Begin(IDM_MAKE);
    ide.Answer("Preprocessing its template failed");
    ide.Finish();
    EXPECT_EQ(ide.Read("thermostat.lkf"), "# old");
    EXPECT_FALSE(ide.Exists("thermostat.n16"));
}

TEST(Targets, ANewTargetWhoseTemplateFailsLeavesNoLinkFileOfTheOld) {
    Ide ide;
    ide.Start(ide.CopySample());
    ASSERT_TRUE(ide.Exists("thermostat.lkf"));
    // Just the new target's description is broken. The sample's own is intact, so the project
    // opens normally and has a link file, which belongs to the old target and must not survive the
    // change.
    ChangeDescription(ide, "__STP_FILES__", "#error broken", "devices_n16\\general\\N16G16.TGT");
    const DialogWindow dialog = OpenTargetDialog(ide);
    ChooseTarget(ide, dialog, {"GENERAL", "N16G16"});
    dialog.Click(IDC_TARGET_VECTORS).Close(IDC_TARGET_OK);
    ide.Answer("Preprocessing its template failed");
    ide.Finish();
    EXPECT_FALSE(ide.Exists("thermostat.lkf"));
}

TEST(Targets, TheLinkCommandWritesTheObjectListFirst) {
    Ide ide;
    ide.Start(ide.CopySample());
    ide.Run(IDM_MAKE);
    const std::string objects = ide.Read("thermostat.obl");
    // The good list is kept for comparison and a stale one planted, naming an object the project
    // does not have. With the program removed as well, its presence at the end proves that this
    // link made it.
    ide.Write("thermostat.obl", "\"stale.o\"\n");
    RemoveFile(ide.Path("thermostat.n16"));

    ide.Run(IDM_LINK);
    EXPECT_EQ(ide.Read("thermostat.obl"), objects);
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");
    EXPECT_TRUE(ide.Exists("thermostat.n16"));
}

TEST(Targets, DamagedDescriptionOffersToSaveBeforeTheProcessEnds) {
    Ide ide;
    ide.Launch(ide.CopySample());
    // Opening the project writes this file. Waiting for it keeps the damage below from striking
    // the opening instead of the later command.
    ide.WaitFor("the link file", [&] { return ide.Exists("thermostat.obl"); });
    // Changes a project option just to have something unsaved. The flag read from the file at the
    // end shows that answering Yes really saved it.
    ide.Begin(IDM_PREPROCESS_ASSEMBLER);
    ChangeDescription(ide, "[LINK]", "[LOST]");
    ide.WaitFor("the change of the project", [&] { return ide.Title().ends_with('*'); });
    // The command meets the description without its [LINK] section, and the process ends with code
    // 1000 after the two answers. That is why WaitForExit stands here in place of Finish.
    ide.Begin(IDM_EDIT_LINK_FILE);
    ide.Answer("Missing LINK description in ");
    ide.Answer("Save Project Changes", IDYES);
    EXPECT_EQ(ide.WaitForExit(), 1000);
    EXPECT_TRUE(Profile{ide.Read("thermostat.prjn16")}.ReadFlag("Project", "ASM_PREPROCESS"));
}

}  // namespace
}  // namespace vurl::test
