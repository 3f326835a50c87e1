#include "tests/scenarios/options/sample_project.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;

constexpr char kCompiler[] = "N16 C Compiler";

TEST_F(Options, TheCompilerSheetKeepsRowsFlagsAndCommandInStep) {
    Start();
    ide.Begin(IDM_SETUP_COMPILER);
    const OptionSheet sheet{ide, "Compiler Options "};
    EXPECT_EQ(sheet.Flags(), " +debug +mods +proto");
    EXPECT_EQ(sheet.Command(), "qcn16 +debug +mods +proto -l");

    for (const char* expected : {" +debug +mods", " +debug +mods +proto"}) {
        sheet.Click("Require prototypes");
        EXPECT_EQ(sheet.Flags(), expected);
    }
    sheet.Page().Type(IDC_OPTION_TEXT, " +fast +strict");
    EXPECT_EQ(sheet.Command(), "qcn16 +debug +mods +proto +strict -l") << "+fast is of another page";
    sheet.Page().Type(IDC_COMMAND_LINE, " +compact");

    sheet.Show(SheetPage::Optimizer);
    EXPECT_EQ(sheet.Flags(), " +compact");
    BeginClickingOption(ide, sheet.Page(), "Inline small functions");
    ide.Answer("Option +inline Is Incompatible with Option +debug");
    EXPECT_EQ(sheet.Command(), "qcn16 +mods +proto +strict +inline -l");

    const Control flags =
        sheet.Show(SheetPage::UserFlags).Type(IDC_OPTION_TEXT, "-q -c").Item(IDC_OPTION_TEXT);
    ide.BeginDoing([flags] { flags.Send(WM_CHAR, 'o'); });
    ide.Answer("Global Object Directory Defined\nCan't Specify a private one");
    EXPECT_EQ(sheet.Flags(), "-q");
    ide.Do([flags] {
        flags.Send(EM_SETSEL, 0, -1);
        flags.Send(WM_CUT);
    });
    EXPECT_EQ(sheet.Command(), "qcn16 +mods +proto +strict +inline -l") << "the mouse's edits count too";
    ide.Do([flags] { flags.Send(WM_PASTE); });
    EXPECT_EQ(sheet.Command(), "qcn16 +mods +proto +strict +inline -l -q");
    ide.Screenshot("user flags", GetParent(sheet.Page().Handle()));
    sheet.Close(IDOK);

    EXPECT_TRUE(IsModified());
    ExpectSaved(
        {{kCompiler, "Cmd", "qcn16 +mods +proto +strict +inline -l"}, {kCompiler, "UserFlags", "-q"}});
}

TEST_F(Options, TheAssemblerSheetRefusesNothingAndCancelKeepsNothing) {
    Start();
    for (const int button : {IDCANCEL, IDOK}) {
        EXPECT_FALSE(IsModified());
        ide.Begin(IDM_SETUP_ASSEMBLER);
        const OptionSheet sheet{ide, "Assembler Options "};
        EXPECT_EQ(sheet.Command(), "qan16 -xx -l");
        sheet.Click("Generate line debug information");
        sheet.Show(SheetPage::UserFlags).Type(IDC_OPTION_TEXT, "-co");
        sheet.Close(button);
    }
    ExpectSaved({{"N16 Assembler", "Cmd", "qan16 -x -xx -l"}, {"N16 Assembler", "UserFlags", "-co"}});
}

TEST_F(Options, SeveralCompilersAreOfferedByName) {
    const std::string optionFile = ide.InstallPath("QCN16.OPT");
    ide.Write(optionFile, ide.Read(optionFile) + "//\nqother||.cx\ng,+one,The only option,0\n");
    Start();
    const DialogWindow choice = Open(IDM_SETUP_COMPILER, "Select A Tool");
    EXPECT_THAT(choice.List(IDC_TOOL_LIST).Entries(), ElementsAre(kCompiler, "qother"));
    choice.Select(IDC_TOOL_LIST, 1).Close(IDC_SETTINGS_CANCEL);
    EXPECT_FALSE(IsModified());

    Open(IDM_SETUP_COMPILER, "Select A Tool").Select(IDC_TOOL_LIST, 1).Close(IDC_SETTINGS_OK);
    const OptionSheet sheet{ide, "Compiler Options "};
    sheet.Click("The only option");
    sheet.Close(IDOK);
    ExpectSaved({{"qother", "Cmd", "qother +one"}, {kCompiler, "Cmd", "qcn16 +debug +mods +proto -l"}});
}

}  // namespace
}  // namespace vurl::test
