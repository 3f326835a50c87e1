#include <gmock/gmock.h>

#include "base/win/files.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/tree.h"
#include "vurl/services.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr char kNotice[] = "Stand-in checker: no rules are checked.";

HWND OutputTabs(Ide& ide) {
    return ide.Export<decltype(&GethWndTab)>("GethWndTab")();
}

// Looked up at each call, so the list is the one that the tabs hold at that moment.
ListControl CheckerPane(Ide& ide) {
    return ListControl{FindWindowExA(OutputTabs(ide), nullptr, "ListBox", nullptr)};
}

TEST(Misra, TheCheckerGetsItsMenusItsPaneAndTheProject) {
    Ide ide;
    const std::string project = ide.CopySample();
    ide.SetHost("MisraChecker", "YES");
    ide.Start();
    EXPECT_TRUE(ide.IsMenuEnabled(IDM_MISRA_CHECK_PROJECT)) << "the checker's menu keeps its own states";
    EXPECT_FALSE(ide.IsMenuEnabled(IDM_PROJECT_MISRA));
    EXPECT_FALSE(ide.IsButtonEnabled(IDM_MISRA_CHECK_PROJECT));
    EXPECT_EQ(ide.MenuText(IDM_PROJECT_MISRA), "Check Project (MISRA)");
    // With no project and no editor open, the checker's commands still work and answer for
    // themselves.
    ide.Begin(IDM_MISRA_CHECK_FILE);
    ide.Answer("No File to Check");
    ide.Begin(IDM_MISRA_VERSION);
    ide.Answer(kNotice);

    ide.Begin(IDM_LOAD_PROJECT);
    ide.ChooseFile("Open Project", project);
    ide.Finish();
    EXPECT_TRUE(ide.IsMenuEnabled(IDM_PROJECT_MISRA_SEPARATELY));
    EXPECT_TRUE(ide.IsButtonEnabled(IDM_MISRA_CHECK_PROJECT));
    const Tree files{ide};
    files.Choose({}, IDT_MISRA_PROJECT);
    ide.Finish();
    EXPECT_THAT(
        CheckerPane(ide).Entries(),
        ElementsAre(kNotice, "Project thermostat", "  Group Control", "    src\\control\\filter.c",
                    "    src\\control\\regulator.c", "  Group Drivers", "    Group Serial",
                    "      src\\drivers\\uart.c", "    src\\drivers\\relay.c", "    src\\drivers\\sensor.c",
                    "  Group Vector_File", "    thermostat_vector.c", "  src\\delay.s", "  src\\main.c"));
    EXPECT_TRUE(ide.IsButtonEnabled(IDM_MISRA_NEXT));
    ide.Run(IDM_MISRA_LAST);
    ide.Run(IDM_MISRA_PREVIOUS);
    // The list has 14 entries, so the last is 13, counted from 0, and one step back is 12,
    // src\delay.s.
    EXPECT_EQ(CheckerPane(ide).Selection(), 12);
    ide.Screenshot("misra");

    // Its option marks the project modified, goes into the project file, and comes back from there.
    const Tree tools{ide, ProjectView::Tools};
    tools.BeginShowing();
    tools.Choose({"Misra_Checker"}, IDT_TOOL_OPTIONS);
    ide.Answer("List the defines", IDYES);
    ide.Finish();
    EXPECT_TRUE(ide.Title().ends_with('*'));
    ide.Run(IDM_SAVE_PROJECT);
    ide.Run(IDM_CLOSE_PROJECT);
    EXPECT_FALSE(ide.IsMenuEnabled(IDM_PROJECT_MISRA));
    // With no project open the option is switched off. The defines listed after the project is
    // opened again can therefore only come from its file.
    ide.Begin(IDM_MISRA_OPTIONS);
    ide.Answer("List the defines", IDNO);
    ide.Run(IDM_RECENT_FIRST);
    ide.Run(IDM_MISRA_CHECK_SEPARATELY);
    EXPECT_THAT(CheckerPane(ide).Entries(),
                IsSupersetOf({"Each file of thermostat", "  Include path inc", "  Define TELEMETRY",
                              "      Define BAUD_RATE=19200"}));

    // Typing without saving leaves main.c modified, so a check has to ask first.
    const Editors editors{ide};
    editors.Open("src\\main.c");
    editors.Type("x");
    files.BeginShowing();
    files.Choose({"Source Files", "main.c"}, IDT_MISRA_FILE);
    ide.Answer("Save Changes before ?", IDCANCEL);
    ide.Finish();
    // Cancel stops the check, so entry 1, behind the notice, is still that of the former run.
    EXPECT_EQ(CheckerPane(ide).Entry(1), "Each file of thermostat");
    ide.Begin(IDM_MISRA_CHECK_FILE);
    ide.Answer("Save Changes before ?", IDYES);
    ide.Finish();
    // Only the listed name is put in lower case; ide.Path is expected to give its path that way
    // already.
    EXPECT_EQ(LowerCase(CheckerPane(ide).Entry(1)), "file " + ide.Path("src\\main.c"));
    // Yes saved the file before the check, with the typed letter in it.
    EXPECT_TRUE(ide.Read("src\\main.c").starts_with('x'));
}

// The caller must have removed or replaced misra.dll by now, as the program starts in here with
// the setting that asks for a checker.
void ExpectNoChecker(Ide& ide) {
    ide.SetHost("MisraChecker", "YES");
    ide.Start(ide.CopySample());
    ide.Do([&] { ide.Export<decltype(&CreateTabbedUser)>("CreateTabbedUser")(1); });
    EXPECT_EQ(TabCtrl_GetItemCount(OutputTabs(ide)), 6);
    EXPECT_EQ(ide.MenuText(IDM_PROJECT_MISRA), "");
    EXPECT_FALSE(ide.IsButtonEnabled(IDM_MISRA_CHECK_PROJECT));
    // The additional parentheses are needed: the preprocessor would take the comma within the
    // braces as one between macro arguments.
    EXPECT_FALSE((Tree{ide, ProjectView::Tools}.Has({"Misra_Checker"})));
}

TEST(Misra, AMissingCheckerLeavesAGrayMenu) {
    Ide ide;
    // Without the file the menu stays visible but gray, unlike the case below, where it vanishes.
    ASSERT_TRUE(RemoveFile(ide.InstallPath("misra.dll")));
    ExpectNoChecker(ide);
    EXPECT_EQ(ide.MenuText(IDM_MISRA_CHECK_PROJECT), "Check &Project");
    EXPECT_FALSE(ide.IsMenuEnabled(IDM_MISRA_CHECK_PROJECT));
}

TEST(Misra, ALibraryWithoutTheEntryLeavesNoMenu) {
    Ide ide;
    // This is a library that loads but does not have the checker's entry. The menu item is then
    // gone, and its text is empty.
    ASSERT_TRUE(SafeCopyFile(ide.InstallPath("n16.dll"), ide.InstallPath("misra.dll")));
    ExpectNoChecker(ide);
    EXPECT_EQ(ide.MenuText(IDM_MISRA_CHECK_PROJECT), "");
}

}  // namespace
}  // namespace vurl::test
