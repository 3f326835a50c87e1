// Building up a project: files, headers, libraries, documents and groups.

#include <gmock/gmock.h>

#include "resources/targets.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/screen.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The two group paths hold only in the project that StartNestedProject writes; kSources serves the
// other projects as well.
const ItemPath kSources{"Source Files"};
const ItemPath kOuter{"Source Files", "Outer"};
const ItemPath kInner{"Source Files", "Outer", "Inner"};

// Only deep.c is in the project at the start, in Outer\Inner: the section OuterGROUP1FILES lists
// the files of Outer's first sub-group. The other five files lie on disk for the tests to add, and
// two of them, a.c and more\a.c, differ only in their folder.
void StartNestedProject(Ide& ide) {
    for (const char* name : {"deep.c", "a.c", "b.s", "more\\a.c", "more\\z.c", "more\\sub\\hidden.c"}) {
        ide.Write(name, "");
    }
    ide.Write("p.prjn16",
              "[Project]\nVURLREV=4\n[Groups]\n1=Outer\n"
              "[OuterGroups]\nOuter1=Inner\n[OuterGROUP1FILES]\n1=deep.c\n");
    ide.Start(ide.Path("p.prjn16"));
}

// Saves before it reads, so the result is what the next load would get. The save also takes the
// star from the title, so a test that checks the star has to do so before it calls this. The name
// must be that of the open project, or the text read is not what was just saved.
Profile Saved(Ide& ide, std::string_view name = "p.prjn16") {
    ide.Run(IDM_SAVE_PROJECT);
    return Profile{ide.Read(name)};
}

// Ends a label edit that a command such as IDT_ADD_GROUP or IDT_GROUP_RENAME has begun. It is for
// names that are accepted: where a complaint is expected, the tests call EnterLabel and then
// Answer, and may call this afterwards, as the label stays open after a refusal.
void NameGroup(Ide& ide, std::string_view name) {
    Tree{ide}.EnterLabel(name);
    ide.Finish();
}

TEST(ProjectContents, NoFileIsAddedTwice) {
    Ide ide;
    StartNestedProject(ide);
    const Tree files{ide};

    ide.Begin(IDM_ADD_FILE);
    // Of the three names only deep.c is refused, found in Outer\Inner in spite of its capitals.
    // The refusal doesn't stop the others: b.s and a.c are added.
    ide.ChooseFile("Add File", R"("b.s" "DEEP.C" "a.c")");
    ide.Answer("File: deep.c Already in Project");
    // The a.c added above stands outside the groups, yet it can't be added to one: a file has one
    // place in the whole project.
    files.Choose(kOuter, IDT_GROUP_ADD_FILE);
    ide.ChooseFile("Add File To Group", ide.Path("a.c"));
    ide.Answer("File: a.c Already in Project");

    // The drop brings one refusal and one question, in this order. The folder then adds its a.c,
    // which is another file than the first a.c though the label is the same. Its z.c has just come
    // in by itself and isn't added again, and sub\hidden.c stays out, as sub-folders aren't
    // searched.
    files.Drop({ide.Path("deep.c"), ide.Path("more\\Z.c"), ide.Path("more")});
    ide.Answer(ide.Path("deep.c") + " Already in Project");
    ide.Answer("Add All Files from " + ide.Path("more"));
    ide.Finish();
    // Dropped files go last, in the order they come.
    EXPECT_THAT(files.Children(kSources), ElementsAre("Outer", "a.c", "b.s", "z.c", "a.c"));

    const Profile saved = Saved(ide);
    // The saved order isn't the shown one: the dropped files come first, the last of them at the
    // top, and the two from the dialog follow.
    EXPECT_THAT(saved.ReadSection("Files"),
                ElementsAre("1=" + ide.Path("more\\a.c"), "2=" + ide.Path("more\\z.c"), "3=a.c", "4=b.s"));
    // The number in FILE1OPTS is the file's number in the section Files, so 1 is more\a.c and 4 is
    // b.s. The tool follows from the ending, .c or .s.
    EXPECT_EQ(saved.Read("FILE1OPTS", "TOOL"), "N16 C Compiler");
    EXPECT_EQ(saved.Read("FILE4OPTS", "TOOL"), "N16 Assembler");
}

TEST(ProjectContents, TheEditorsFileComesAndGoes) {
    Ide ide;
    StartNestedProject(ide);
    const Tree files{ide};
    const Editors editors{ide};
    // No editor is open yet, so there is no file that the command could add.
    EXPECT_FALSE(ide.IsMenuEnabled(IDM_ADD_TO_PROJECT));

    editors.Open(ide.Path("deep.c"));
    ide.Begin(IDM_ADD_TO_PROJECT);
    ide.Answer("File Already in Project");
    // The command takes out only files that stand outside the groups. For one in a group it names
    // the group and leaves the file where it is, which the next check confirms.
    ide.Begin(IDM_REMOVE_FROM_PROJECT);
    ide.Answer("File: deep.c is in File Group Outer\\Inner\nRemove it in the File View");
    EXPECT_TRUE(files.Has({"Source Files", "Outer", "Inner", "deep.c"}));
    // A new editor has no file behind it, so the command has nothing to add.
    editors.New(0);
    ide.Begin(IDM_ADD_TO_PROJECT);
    ide.Answer("No File to Add");

    editors.Open(ide.Path("b.s"));
    EXPECT_TRUE(ide.IsMenuEnabled(IDM_ADD_TO_PROJECT));
    ide.Run(IDM_ADD_TO_PROJECT);
    EXPECT_EQ(files.Kind({"Source Files", "b.s"}), TreeItemKind::StaleFile);
    EXPECT_EQ(Saved(ide).Read("FILE1OPTS", "TOOL"), "N16 Assembler");

    // The editor of b.s stays the active one through both removals: the first takes the file out,
    // and the second finds that it is no longer in the project.
    ide.Run(IDM_REMOVE_FROM_PROJECT);
    EXPECT_THAT(files.Children(kSources), ElementsAre("Outer"));
    EXPECT_THAT(Saved(ide).ReadSection("Files"), IsEmpty());
    ide.Begin(IDM_REMOVE_FROM_PROJECT);
    ide.Answer("File Not In Project");
}

TEST(ProjectContents, HeadersLibrariesAndDocuments) {
    Ide ide;
    for (const char* name : {"A.h", "z.h", "m.lib", "one.txt", "two.txt"}) ide.Write(name, "");
    StartNestedProject(ide);
    const Tree files{ide};
    const ItemPath deep{"Source Files", "Outer", "Inner", "deep.c"};
    // Several names are quoted one by one, as in "A.h" "z.h", while a single name may stand bare.
    // The lambda doesn't wait for the command to end, so the caller can answer a refusal.
    const auto add = [&](const ItemPath& path, int command, std::string_view names) {
        files.Choose(path, command);
        ide.ChooseFile("Add File", names);
    };

    add({"Header Files"}, IDT_ADD_HEADER, R"("A.h" "z.h")");
    // The header is kept in lower case, so the file A.h is reported, shown and saved as a.h.
    add({"Header Files"}, IDT_ADD_HEADER, "A.h");
    ide.Answer("Header File: a.h Already in Project");
    add(deep, IDT_FILE_DOCUMENT, R"("one.txt" "two.txt")");
    add(kInner, IDT_GROUP_DOCUMENT, "one.txt");
    // The full path is recognized as the document that the group already has under its short name.
    add(kInner, IDT_GROUP_DOCUMENT, ide.Path("one.txt"));
    ide.Answer("File: one.txt Already in Group Doc");
    add({}, IDT_PROJECT_DOCUMENT, R"("one.txt" "two.txt")");
    // Affects only names added from here on: m.lib is saved with its full path, while the headers
    // and documents added before keep their short names.
    ide.Run(IDM_ABSOLUTE_NAMES);
    add({"Library Files"}, IDT_ADD_LIBRARY, "m.lib");

    Profile saved = Saved(ide);
    EXPECT_THAT(files.Children({"Header Files"}), ElementsAre("a.h", "z.h"));
    // Headers are saved with the last one added first, while the tree shows them sorted. The
    // documents of deep.c follow the same rule, so DOC0 is two.txt.
    EXPECT_THAT(saved.ReadSection("Headers"), ElementsAre("1=z.h", "2=a.h"));
    EXPECT_EQ(saved.Read("Libraries", "1"), ide.Path("m.lib"));
    EXPECT_EQ(saved.Read("OuterGROUP1FILE1OPTS", "DOC0"), "two.txt");
    EXPECT_THAT(saved.ReadSection("OuterGROUP1DOCS"), ElementsAre("NbDocs=1", "OuterDOC0=one.txt"));
    // The documents are shown in the order in which the next load gives them.
    EXPECT_THAT(files.Children({"Documentation"}), ElementsAre("two.txt", "one.txt"));
    ide.Run(IDM_CLOSE_PROJECT);
    ide.Begin(IDM_LOAD_PROJECT);
    ide.ChooseFile("Open Project", ide.Path("p.prjn16"));
    ide.Finish();
    EXPECT_THAT(files.Children({"Documentation"}), ElementsAre("two.txt", "one.txt"));

    files.Choose({"Header Files", "z.h"}, IDT_HEADER_REMOVE);
    files.Choose({"Library Files", "m.lib"}, IDT_LIBRARY_REMOVE);
    // The same document can be in several lists, and this takes it from that of deep.c only. There
    // one.txt moves up to DOC0, while the project's own list still begins with two.txt.
    files.Choose({"Source Files", "Outer", "Inner", "deep.c", "Documentation", "two.txt"}, IDT_REMOVE);
    saved = Saved(ide);
    EXPECT_THAT(files.Children({"Library Files"}), IsEmpty());
    EXPECT_THAT(saved.ReadSection("Headers"), ElementsAre("1=a.h"));
    EXPECT_EQ(saved.Read("OuterGROUP1FILE1OPTS", "DOC0"), "one.txt");
    EXPECT_EQ(saved.Read("PROJ_DOCS", "DOC0"), "two.txt");
}

TEST(ProjectContents, GroupsAreNamedRenamedAndRemovedWhole) {
    Ide ide;
    StartNestedProject(ide);
    const Tree files{ide};

    files.Choose(kSources, IDT_ADD_GROUP);
    // Group names are compared without regard to case, so "outer" clashes with Outer. After each
    // refusal the label is still being edited, and the next name can be entered without a new
    // command.
    files.EnterLabel("outer");
    ide.Answer("Duplicate Name for File Group");
    files.EnterLabel(std::string(240, 'g'));
    ide.Answer("Illegal Name for File Group (too long for its group file)");
    // Outer has an Inner already, but names need to differ only among the groups of one parent.
    NameGroup(ide, "Inner");
    EXPECT_THAT(files.Children(kSources), ElementsAre("Inner", "Outer"));

    // Not the first group of that name.
    files.Choose(kInner, IDT_GROUP_RENAME);
    NameGroup(ide, "Core");
    files.Choose({"Source Files", "Inner"}, IDT_GROUP_RENAME);
    NameGroup(ide, "Zone");
    EXPECT_TRUE(files.Has({"Source Files", "Outer", "Core", "deep.c"}));
    // The section Groups holds the top level alone; Core is listed under Outer.
    EXPECT_THAT(Saved(ide).ReadSection("Groups"), ElementsAre("1=Outer", "2=Zone"));

    // An edit that ends with the name it began with, by Enter or by Esc, marks the project too.
    for (const bool cancel : {false, true}) {
        files.Choose({"Source Files", "Zone"}, IDT_GROUP_RENAME);
        cancel ? files.CancelLabel() : files.EnterLabel("Zone");
        ide.Finish();
        EXPECT_THAT(ide.Title(), testing::EndsWith(" *")) << cancel;
        // This save also clears the star, so that the next pass of the loop starts from an
        // unmarked project.
        EXPECT_THAT(Saved(ide).ReadSection("Groups"), ElementsAre("1=Outer", "2=Zone"));
        EXPECT_THAT(ide.Title(), testing::Not(testing::EndsWith(" *")));
    }

    EXPECT_EQ(files.Kind(kSources), TreeItemKind::StaleSourceFiles);
    // With Outer go its sub-group Core and deep.c, the only file in the project. Nothing stale is
    // left, which is why the icon of the source files changes.
    files.Choose(kOuter, IDT_GROUP_REMOVE);
    ide.Run(IDM_SAVE_PROJECT);
    EXPECT_THAT(files.Children(kSources), ElementsAre("Zone"));
    EXPECT_EQ(files.Kind(kSources), TreeItemKind::SourceFiles);
    // Searches the whole text, since a name left over in any section, and not just in a file list,
    // would count.
    EXPECT_FALSE(Contains(ide.Read("p.prjn16"), "deep.c"));
}

// B within A, and AB, would keep their sub-groups under one name in the project file, and the first
// of the two that the next load comes to would take them all.
TEST(ProjectContents, NoTwoGroupsShareTheirSubGroups) {
    Ide ide;
    ide.Write("c1.c", "");
    ide.Write("p.prjn16",
              "[Project]\nVURLREV=4\n[Groups]\n1=A\n2=AB\n[AGroups]\nA1=B\n"
              "[ABGroups]\nAB1=C\n[ABGROUP1FILES]\n1=c1.c\n");
    // BeginStart, because the load stops at a message that has to be answered before Finish.
    ide.BeginStart(ide.Path("p.prjn16"));
    ide.Answer(
        "File Groups A\\B and AB share one list of sub-groups in the project file.\n"
        "All of them are shown in A\\B. Rename one of the two groups.");
    ide.Finish();
    const Tree files{ide};
    // The prefix of a nested group is its path run together, so A\B and AB both look for ABGroups.
    // A\B is reached first and takes C with its file c1.c, and AB gets nothing.
    EXPECT_TRUE(files.Has({"Source Files", "A", "B", "C", "c1.c"}));

    // Both are refused while they share the prefix, even A\B, which has a sub-group already.
    for (const auto& [group, other] : {std::pair{ItemPath{"Source Files", "AB"}, "A\\B"},
                                       std::pair{ItemPath{"Source Files", "A", "B"}, "AB"}}) {
        files.Choose(group, IDT_GROUP_ADD_GROUP);
        // The path without its first element, "Source Files", is the name that the message uses: A
        // and B give A\B.
        ide.Answer(CatStrings("File Groups ", Join({group.begin() + 1, group.end()}, "\\"), " and ", other,
                              " would share one list of sub-groups in the project file.\n"
                              "Rename one of the two groups first."));
        ide.Finish();
        // A refusal must come before the new item is made, or an item without a name would stay in
        // the tree.
        EXPECT_THAT(files.Children(group), testing::Not(testing::Contains(""))) << other;
    }
    // The new name gives the group a prefix of its own, so it can get D. That in turn makes the
    // name "ab" impossible for it, in whatever case it is typed.
    files.Choose({"Source Files", "AB"}, IDT_GROUP_RENAME);
    NameGroup(ide, "Other");
    files.Choose({"Source Files", "Other"}, IDT_GROUP_ADD_GROUP);
    NameGroup(ide, "D");
    files.Choose({"Source Files", "Other"}, IDT_GROUP_RENAME);
    files.EnterLabel("ab");
    ide.Answer(
        "File Groups ab and A\\B would share one list of sub-groups in the project file.\n"
        "Choose another name.");
    NameGroup(ide, "Others");
    files.Choose({"Source Files", "A", "B"}, IDT_GROUP_ADD_GROUP);
    NameGroup(ide, "E");
    const Profile saved = Saved(ide);
    // A\B is now the only user of this section, so E joins C there.
    EXPECT_THAT(saved.ReadSection("ABGroups"), ElementsAre("AB1=C", "AB2=E"));
    EXPECT_EQ(saved.Read("OthersGroups", "Others1"), "D");

    // Beside A\B, a group without sub-groups may take the prefix; then neither may get one.
    files.Choose({"Source Files", "Others", "D"}, IDT_GROUP_REMOVE);
    // Others has no sub-group any more, but A\B still has C and E, so the shared prefix is
    // refused. Once both are removed, the same name is accepted.
    files.Choose({"Source Files", "Others"}, IDT_GROUP_RENAME);
    files.EnterLabel("aB");
    ide.Answer("File Groups aB and A\\B would share one list of sub-groups in the project file.\n");
    NameGroup(ide, "Others");
    files.Choose({"Source Files", "A", "B", "C"}, IDT_GROUP_REMOVE);
    files.Choose({"Source Files", "A", "B", "E"}, IDT_GROUP_REMOVE);
    files.Choose({"Source Files", "Others"}, IDT_GROUP_RENAME);
    NameGroup(ide, "aB");
    EXPECT_THAT(Saved(ide).ReadSection("Groups"), ElementsAre("1=A", "2=aB"));
}

// The groups and files that the tree shows below the item, one a line, indented by their depth.
std::string Outline(const Tree& files, const ItemPath& path) {
    using enum TreeItemKind;
    // The path must not be empty, as its size less one sets the indent: {"Source Files"} gives
    // none, and {"Source Files", "Outer"} gives two spaces.
    std::string text;
    for (const std::string& label : files.Children(path)) {
        ItemPath child = path;
        child.push_back(label);
        const TreeItemKind kind = files.Kind(child);
        const bool group = kind == Group || kind == MarkedGroup || kind == StaleGroup;
        // Leaves out other items, such as the Documentation below a file.
        if (!group && kind != File && kind != StaleFile && kind != MissingFile) continue;
        text += CatStrings(std::string(2 * (path.size() - 1), ' '), label, '\n');
        // Only groups are entered; what hangs below a file isn't part of the layout.
        if (group) text += Outline(files, child);
    }
    return text;
}

// On Windows two groups' files can be one, and the link would then take the objects of one of the
// groups twice and those of the other not at all.
TEST(ProjectContents, NoTwoGroupsShareAGroupFile) {
    Ide ide;
    // A group file is named after the group's path, joined with dots, so Io\Uart gives
    // Io.Uart.grp, which differs from that of io.Uart only in case. A colon becomes an underscore,
    // so a:b clashes with A_B further down.
    ide.Write("p.prjn16", "[Project]\nVURLREV=4\n[Groups]\n1=a:b\n2=Io\n3=io.Uart\n[IoGroups]\nIo1=Uart\n");
    ide.BeginStart(ide.Path("p.prjn16"));
    ide.Answer(
        "File Groups Io\\Uart and io.Uart share one group file, .Vurl_Groups\\Io.Uart.grp.\n"
        "The link takes the objects of one of them only. Rename one of the two groups.");
    ide.Finish();
    const Tree files{ide};

    files.Choose(kSources, IDT_ADD_GROUP);
    files.EnterLabel("A_B");
    // The box has to be there before the screenshot, which is given its window.
    ide.WaitFor("the refusal", [] { return FindMessageBox(GetCurrentProcessId()) != nullptr; });
    ide.Screenshot("a group file refused", FindMessageBox(GetCurrentProcessId()));
    ide.Answer(
        "File Groups A_B and a:b would share one group file, .Vurl_Groups\\A_B.grp.\n"
        "Choose another name.");
    NameGroup(ide, "Ab");
    // Serial gives Io.Serial.grp, which ends the clash reported at the start. The load below
    // therefore has no message to answer.
    files.Choose({"Source Files", "Io", "Uart"}, IDT_GROUP_RENAME);
    NameGroup(ide, "Serial");
    ide.Run(IDM_SAVE_PROJECT);
    ide.Run(IDM_CLOSE_PROJECT);
    ide.Begin(IDM_LOAD_PROJECT);
    ide.ChooseFile("Open Project", ide.Path("p.prjn16"));
    ide.Finish();
    // Capitals sort before small letters, so Ab and Io come ahead of a:b and io.Uart.
    EXPECT_EQ(Outline(files, kSources), "Ab\nIo\n  Serial\na:b\nio.Uart\n");
}

// Made as a user makes it, with the mouse and the keyboard: every layout that the File View takes
// comes back from the project file as it was, without a word.
TEST(ProjectContents, EveryLayoutTheFileViewTakesLoadsBackAsItWas) {
    Ide ide;
    for (const char* name : {"ab.c", "a_b.c", "y.c", "gamma.c", "og.c"}) ide.Write(name, "");
    ide.Write("p.prjn16", "[Project]\nVURLREV=4\n");
    ide.Start(ide.Path("p.prjn16"));
    const Tree files{ide};
    // Waits until the edit has ended, as the next command would otherwise meet a label that is
    // still open.
    const auto name = [&](std::string_view label) {
        files.TypeLabel(label);
        ide.WaitFor("the label to be taken", [&] { return !files.IsEditingLabel(); });
    };
    // The complaint leaves the label open, and the accepted name given last is what closes it.
    const auto refuse = [&](std::string_view label, std::string_view complaint, std::string_view instead) {
        files.TypeLabel(label);
        ide.Answer(complaint);
        files.EnterLabel(instead);
        ide.Finish();
    };
    const auto add = [&](const ItemPath& group, std::string_view label) {
        // A path of one element is the root of the source files, which has a command of its own
        // for adding a group.
        files.ChooseWithMouse(group, group.size() == 1 ? IDT_ADD_GROUP : IDT_GROUP_ADD_GROUP);
        name(label);
    };

    add(kSources, "A");
    add({"Source Files", "A"}, "B");
    add(kSources, "AB");
    add(kSources, "X2");
    add({"Source Files", "X2"}, "Y");
    add(kSources, "Omega");
    add({"Source Files", "Omega"}, "Gamma");
    // A sub-group for either of A\B and AB.
    for (const auto& [group, other] : {std::pair{ItemPath{"Source Files", "AB"}, "A\\B"},
                                       std::pair{ItemPath{"Source Files", "A", "B"}, "AB"}}) {
        files.ChooseWithMouse(group, IDT_GROUP_ADD_GROUP);
        ide.Answer(CatStrings("File Groups ", Join({group.begin() + 1, group.end()}, "\\"), " and ", other,
                              " would share one list of sub-groups in the project file.\n"
                              "Rename one of the two groups first."));
    }
    // X2, with its sub-group, named to give it Omega\Gamma's prefix; as a leaf it may have it.
    files.ChooseWithMouse({"Source Files", "X2"}, IDT_GROUP_RENAME);
    // X2 brings its sub-group Y along, which would go under the same prefix as those of
    // Omega\Gamma. OmegaGam is one letter pair short of that prefix and is free.
    refuse("OmegaGamma",
           "File Groups OmegaGamma and Omega\\Gamma would share one list of sub-groups in the project file.\n"
           "Choose another name.",
           "OmegaGam");
    // This one has no sub-group, and neither has Omega\Gamma, so the two may share the prefix.
    add(kSources, "OmegaGamma");
    // Each group of a pair with a common prefix gets a file of its own, so that a mix-up on
    // loading would show in the outline.
    for (const auto& [group, file] : {std::pair{ItemPath{"Source Files", "AB"}, "ab.c"},
                                      std::pair{ItemPath{"Source Files", "A", "B"}, "a_b.c"},
                                      std::pair{ItemPath{"Source Files", "OmegaGam", "Y"}, "y.c"},
                                      std::pair{ItemPath{"Source Files", "Omega", "Gamma"}, "gamma.c"},
                                      std::pair{ItemPath{"Source Files", "OmegaGamma"}, "og.c"}}) {
        files.ChooseWithMouse(group, IDT_GROUP_ADD_FILE);
        ide.ChooseFile("Add File To Group", ide.Path(file));
        ide.Finish();
    }
    const std::string shown = Outline(files, kSources);
    // Checked against a fixed text first; the comparison after the load would also hold for two
    // outlines that are wrong in the same way.
    EXPECT_EQ(shown,
              "A\n  B\n    a_b.c\n"
              "AB\n  ab.c\n"
              "Omega\n  Gamma\n    gamma.c\n"
              "OmegaGam\n  Y\n    y.c\n"
              "OmegaGamma\n  og.c\n");

    ide.Run(IDM_SAVE_PROJECT);
    ide.Run(IDM_CLOSE_PROJECT);
    ide.Begin(IDM_LOAD_PROJECT);
    ide.ChooseFile("Open Project", ide.Path("p.prjn16"));
    ide.Finish();
    EXPECT_EQ(Outline(files, kSources), shown);
}

TEST(ProjectContents, FromNothingToABuiltProjectAndBack) {
    Ide ide;
    ide.Write("main.c", "int tick(void);\nint main(void) { return tick(); }\n");
    ide.Write("tick.c", "int tick(void) { return 1; }\n");
    ide.Start();
    const Tree files{ide};
    const ItemPath app{"Source Files", "App"};
    const ItemPath clock{"Source Files", "App", "Clock"};
    const ItemPath tick{"Source Files", "App", "Clock", "tick.c"};

    ide.Begin(IDM_NEW_APPLICATION);
    const DialogWindow target = ide.Dialog("Select Target");
    target.SetText(IDC_TARGET_NAME, "N16G32");
    for (const int box : {IDC_TARGET_LINK_FILE, IDC_TARGET_VECTORS}) {
        // A click toggles the box, so one that is already checked must be left alone.
        if (!target.Item(box).IsChecked()) target.Click(box);
    }
    target.Close(IDC_TARGET_OK);
    ide.ChooseFile("Create New Project", ide.Path("timer"));
    ide.Finish();
    // The project's name, timer, goes into that of the vector file, which is in the project before
    // anything is built.
    EXPECT_EQ(files.Kind({"Source Files", "Vector_File", "timer_vector.c"}), TreeItemKind::StaleFile);
    files.Choose({"Source Files", "Vector_File"}, IDT_GROUP_REMOVE);
    ide.Answer("Can't Remove Implict Group");

    files.Choose(kSources, IDT_ADD_FILE);
    ide.ChooseFile("Add File", R"("main.c" "tick.c")");
    // A group of that name is taken away, with its files, at a change of target.
    files.Choose(kSources, IDT_ADD_GROUP);
    // The reserved name is refused in any case of its letters, although Vector_File is spelled
    // differently.
    files.EnterLabel("vector_FILE");
    ide.Answer("Illegal Name for File Group (the name of the implicit group)");
    NameGroup(ide, "App");
    files.Choose(app, IDT_GROUP_ADD_GROUP);
    NameGroup(ide, "Clock");
    // Moves the file rather than copying it; the path in tick leads to it only from here on.
    files.Drag({"Source Files", "tick.c"}, clock);

    // main.c calls tick(), so the link succeeds only if it also takes the object from the nested
    // group Clock.
    ide.Run(IDM_BUILD);
    EXPECT_TRUE(ide.Exists("timer.n16"));
    EXPECT_EQ(files.Kind(kSources), TreeItemKind::SourceFiles);
    const auto view = [&] {
        return std::vector{files.Children({}), files.Children(kSources), files.Children(app),
                           files.Children(clock), files.Children(tick)};
    };
    const auto shown = view();
    const std::string saved = Saved(ide, "timer.prjn16").Text();

    ide.Run(IDM_CLOSE_PROJECT);
    ide.Begin(IDM_LOAD_PROJECT);
    ide.ChooseFile("Open Project", ide.Path("timer.prjn16"));
    ide.Finish();
    EXPECT_EQ(view(), shown);
    // Loading must not make the built files look stale again.
    EXPECT_EQ(files.Kind(kSources), TreeItemKind::SourceFiles);
    // Saving what was loaded has to give the same text, character for character, so a load
    // followed by a save changes nothing.
    EXPECT_EQ(Saved(ide, "timer.prjn16").Text(), saved);
}

}  // namespace
}  // namespace vurl::test
