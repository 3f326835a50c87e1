/*
 * Works the option sheets of the compiler and assembler, for the whole project, for a group and
 * for a single file. A sheet shows the same options as rows, as flags of the current page and as a
 * full command, and the tests change one and read the others. After OK the results are checked in
 * the project file, in the commands of a make or in the link file. User flags are stored under a
 * key of their own, apart from the command.
 */
#include "base/win/window.h"
#include "tests/scenarios/build/build_support.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/tree.h"
#include "tests/scenarios/options/sample_project.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Serves as section name in the project file, as entry in the tool list and as item in the tools
// tree, so all three must agree.
constexpr char kCompiler[] = "N16 C Compiler";

TEST_F(Options, TheCompilerSheetKeepsRowsFlagsAndCommandInStep) {
    Start();
    ide.Begin(IDM_SETUP_COMPILER);
    const OptionSheet sheet{ide, "Compiler Options "};
    EXPECT_EQ(sheet.Flags(), " +debug +mods +proto");
    EXPECT_EQ(sheet.Command(), "qcn16 +debug +mods +proto -l");

    // The first click takes +proto away and the second puts it back, in the row's usual place.
    for (const char* expected : {" +debug +mods", " +debug +mods +proto"}) {
        sheet.Click("Require prototypes");
        EXPECT_EQ(sheet.Flags(), expected);
    }
    // Typed text is added to what the field holds, hence the leading blank. Of the two flags only
    // +strict belongs to the General page, so +fast is dropped.
    sheet.Page().Type(IDC_OPTION_TEXT, " +fast +strict");
    EXPECT_EQ(sheet.Command(), "qcn16 +debug +mods +proto +strict -l") << "+fast is of another page";
    sheet.Page().Type(IDC_COMMAND_LINE, " +compact");

    // Text typed into the command on one page must show up among the flags of the page that owns
    // the option.
    sheet.Page("Optimizer");
    EXPECT_EQ(sheet.Flags(), " +compact");
    // The click is only begun here, since it does not finish until the message is answered.
    // Afterwards +inline stands in the command, while +debug and also +compact are gone.
    BeginClickingOption(ide, sheet.Page(), "Inline small functions");
    ide.Answer("Option +inline Is Incompatible with Option +debug");
    EXPECT_EQ(sheet.Command(), "qcn16 +mods +proto +strict +inline -l");

    const Control flags = sheet.Page("User Flags").Type(IDC_OPTION_TEXT, "-q -c").Item(IDC_OPTION_TEXT);
    StringList labels;
    // Walks the page's direct children and collects the text of the static ones; a leftover label
    // would appear in the list.
    for (HWND child = GetWindow(sheet.Page().Handle(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (WindowClassName(child) == "Static") labels.push_back(Control{child}.Text());
    }
    EXPECT_THAT(labels, ElementsAre()) << "the page has nothing but its two fields";
    // The typed o turns -c into -co, which the compiler sheet refuses. The whole word is removed,
    // not just the last letter, so -q remains.
    ide.BeginDoing([flags] { flags.Send(WM_CHAR, 'o'); });
    ide.Answer("Global Object Directory Defined\nCan't Specify a private one");
    EXPECT_EQ(sheet.Flags(), "-q");
    // Cut and paste change the field without a key being pressed. The command must lose -q and
    // then regain it from the clipboard.
    ide.Do([flags] {
        flags.Send(EM_SETSEL, 0, -1);
        flags.Send(WM_CUT);
    });
    EXPECT_EQ(sheet.Command(), "qcn16 +mods +proto +strict +inline -l") << "the mouse's edits count too";
    ide.Do([flags] { flags.Send(WM_PASTE); });
    EXPECT_EQ(sheet.Command(), "qcn16 +mods +proto +strict +inline -l -q");
    sheet.Close(IDOK);

    EXPECT_TRUE(IsModified());
    // The sheet showed -q at the end of the command, but it is saved only under UserFlags.
    ExpectSaved(
        {{kCompiler, "Cmd", "qcn16 +mods +proto +strict +inline -l"}, {kCompiler, "UserFlags", "-q"}});
}

TEST_F(Options, TheAssemblerSheetRefusesNothingAndCancelKeepsNothing) {
    Start();
    // Cancel comes first, so the command read in the second round shows that nothing was kept. The
    // -co that the compiler sheet refuses is accepted here without a message.
    for (const int button : {IDCANCEL, IDOK}) {
        EXPECT_FALSE(IsModified());
        ide.Begin(IDM_SETUP_ASSEMBLER);
        const OptionSheet sheet{ide, "Assembler Options "};
        EXPECT_EQ(sheet.Command(), "qan16 -xx -l");
        sheet.Click("Generate line debug information");
        sheet.Page("User Flags").Type(IDC_OPTION_TEXT, "-co");
        sheet.Close(button);
    }
    ExpectSaved({{"N16 Assembler", "Cmd", "qan16 -x -xx -l"}, {"N16 Assembler", "UserFlags", "-co"}});
}

TEST_F(Options, SeveralCompilersAreOfferedByName) {
    const std::string optionFile = ide.InstallPath("QCN16.OPT");
    // Adds a second compiler, qother, with the single option +one. With more than one compiler the
    // setup command first asks which is meant, instead of opening the sheet directly.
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

TEST_F(Options, AnOptionThatTheLinkTemplateTestsRenewsTheLinkFileByEitherWay) {
    Start();
    ide.Run(IDM_MAKE);
    // Expects the sheet to be opening already, so that both ways of opening it can share the
    // steps. After the message is answered, the link file in the editor must name the library of
    // the chosen model.
    const auto choose = [this](const char* model, const char* library) {
        const OptionSheet sheet{ide, "Compiler Options "};
        sheet.Click(model);
        sheet.Close(IDOK);
        ide.Answer("Option(s) +modl changed\nand may impact link file\n");
        ide.Finish();
        EXPECT_THAT(Editors{ide}.Text(), HasSubstr(library));
    };
    ide.Begin(IDM_SETUP_COMPILER);
    choose("Large memory model (banked code)", "libil.n16");
    Tree{ide, ProjectView::Tools}.RightClick({kCompiler, "Options"});
    choose("Small memory model (64 KB)", "libis.n16");
    // The compiler's options concern C sources, so main.c has to be made again while the assembler
    // file delay.s does not.
    EXPECT_EQ(Tree{ide}.Kind({"Source Files", "main.c"}), TreeItemKind::MarkedFile);
    EXPECT_EQ(Tree{ide}.Kind({"Source Files", "delay.s"}), TreeItemKind::File);
}

TEST_F(Options, TheOptionsOfAFileAndOfAGroupReachTheirCommandLines) {
    Start({{kCompiler, "UserFlags", "-q"}});
    const Tree files{ide};
    const auto openFile = [&] {
        files.Choose({"Source Files", "main.c"}, IDT_FILE_OPTIONS);
        return OptionSheet{ide, "Compiler Options for: src\\main.c"};
    };
    const auto make = [this] {
        ide.Run(IDM_MAKE);
        return Join(ScriptCommands(ide), "\n");
    };
    // This make brings everything up to date, so the next script holds just what the new options
    // affect. Without it relay.c would be listed as well.
    make();

    const OptionSheet file = openFile();
    EXPECT_TRUE(file.UsesDefaults());
    file.Page("Optimizer").Type(IDC_OPTION_TEXT, "+fast");
    file.Page("General");
    EXPECT_FALSE(file.UsesDefaults()) << "typing on any page counts";
    file.Close(IDOK);

    // The group's option must reach the files below it without changing the compiler's own
    // command, which is checked after the save.
    files.Choose({"Source Files", "Control"}, IDT_GROUP_C_OPTIONS);
    const OptionSheet group{ide, "Compiler Options for: Control"};
    group.Click("Check types strictly");
    group.Close(IDOK);

    std::string script = make();
    EXPECT_THAT(script, HasSubstr("qcn16 +debug +mods +proto +fast -l -q "));
    EXPECT_THAT(script, HasSubstr("qcn16 +debug +mods +proto +strict -l -"));
    EXPECT_FALSE(Contains(script, "relay.c")) << "its options have not changed";
    // Leaving the defaults gives the file its own copy of the user flags: -q came from the
    // compiler, not from anything typed here.
    ExpectSaved({{"FILE2OPTS", "UserFlags", "-q"}, {kCompiler, "Cmd", "qcn16 +debug +mods +proto -l"}});

    const OptionSheet again = openFile();
    // Going back to the defaults empties both of the file's keys, and main.c is compiled again
    // because its command has changed.
    again.Page().Click(IDC_USE_DEFAULTS);
    EXPECT_EQ(again.Command(), "qcn16 +debug +mods +proto -l -q");
    again.Close(IDOK);
    script = make();
    EXPECT_THAT(script, HasSubstr("main.c"));
    EXPECT_FALSE(Contains(script, "+fast"));
    ExpectSaved({{"FILE2OPTS", "CompCmd", ""}, {"FILE2OPTS", "UserFlags", ""}});
}

TEST_F(Options, UsingTheDefaultsAndThenNotKeepsOwnFlags) {
    struct Owner {
        ItemPath item;
        int command;
        const char* name;
        const char* section;
        const char* key;
    };
    // One file and one group, each with the section and key that hold its flags, since the two are
    // stored under different names.
    const Owner owners[] = {
        {{"Source Files", "main.c"}, IDT_FILE_OPTIONS, "src\\main.c", "FILE2OPTS", "UserFlags"},
        {{"Source Files", "Control"}, IDT_GROUP_C_OPTIONS, "Control", "GROUP1:N16 C Compiler", "Flags"},
    };
    Start({{kCompiler, "UserFlags", "-q"},
           {"FILE2OPTS", "UserFlags", "-own"},
           {"GROUP1:N16 C Compiler", "Flags", "-own"}});
    for (const auto& [item, command, name, section, key] : owners) {
        SCOPED_TRACE(name);
        Tree{ide}.Choose(item, command);
        const OptionSheet sheet{ide, CatStrings("Compiler Options for: ", name)};
        EXPECT_FALSE(sheet.UsesDefaults());
        // Two clicks switch the defaults on and off again. The field must then show -own, not the
        // -q of the compiler that applied in between.
        sheet.Page().Click(IDC_USE_DEFAULTS).Click(IDC_USE_DEFAULTS);
        EXPECT_EQ(sheet.Page("User Flags").Item(IDC_OPTION_TEXT).Text(), "-own");
        sheet.Close(IDOK);
        ExpectSaved({{section, key, "-own"}, {kCompiler, "UserFlags", "-q"}});
    }
}

TEST_F(Options, AnAssemblerFileKeepsItsOwnFlags) {
    Start({{"FILE1OPTS", "UserFlags", "-own"}});
    Tree{ide}.RightClick({"Source Files", "delay.s", "Options"});
    const OptionSheet sheet{ide, "Assembler Options for: src\\delay.s"};
    EXPECT_FALSE(sheet.UsesDefaults());
    sheet.Close(IDOK);
    // OK without an edit writes out the full command next to the file's flags, and the assembler's
    // own flags stay empty.
    ExpectSaved({{"FILE1OPTS", "CompCmd", "qan16 -xx -l"},
                 {"FILE1OPTS", "UserFlags", "-own"},
                 {"N16 Assembler", "UserFlags", ""}});
}

}  // namespace
}  // namespace vurl::test
