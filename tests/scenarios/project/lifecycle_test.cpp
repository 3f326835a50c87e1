/*
 * Takes projects through their whole life: opening, changing, saving, saving elsewhere, closing,
 * creating and bringing old ones up to date. Much of it is about failure: a save that cannot be
 * written must stop whatever asked for it, and a load that is refused must leave the current
 * project, its settings and the recent list as they were. The tests compare the window title,
 * where a star means unsaved changes, with the menus, the tree and the text of the files.
 * Questions must be answered in the order in which they appear, before Finish.
 */
#include <gmock/gmock.h>
#include <shlobj.h>

#include "base/win/files.h"
#include "base/win/window.h"
#include "tests/scenarios/driver/editor.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The revision keeps the question about an older version away. The text ends inside [Project], so
// a caller can add further keys to that section or go on with a new one.
std::string SmallProject(std::string_view name) {
    return CatStrings("[Project]\nVURLREV=4\nName=", name, "\n");
}

// Stops once the file is chosen. The caller answers whatever the load asks or complains of, and
// then calls Finish where the load needs it.
void Load(Ide& ide, std::string_view name) {
    ide.Begin(IDM_LOAD_PROJECT);
    ide.ChooseFile("Open Project", ide.Path(name));
}

// The command switches one option of the project, which is enough to mark it as modified. Two
// calls bring the option back but leave the mark.
void Modify(Ide& ide) {
    ide.Run(IDM_PREPROCESS_ASSEMBLER);
}

void SetReadOnly(const std::string& path, bool on) {
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), on ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL));
}

TEST(ProjectLife, OpensSavesAndClosesTheSample) {
    Ide ide;
    const std::string path = ide.CopySample();
    ide.Start(path);
    const Tree files{ide};
    EXPECT_EQ(ide.Title(), "Vurl N16   " + path);
    EXPECT_TRUE(ide.IsMenuEnabled(IDM_SAVE_PROJECT));
    EXPECT_FALSE(ide.IsMenuEnabled(IDM_CREATE_LINK_FILE));
    // These are made by opening the project, before anything is saved.
    for (const char* made : {".Vurl_Temp", ".Vurl_Groups", "thermostat.lkf"}) EXPECT_TRUE(ide.Exists(made));

    Modify(ide);
    EXPECT_EQ(ide.Title(), "Vurl N16   " + path + " *");
    ide.Begin(IDM_CLOSE_PROJECT);
    // Answer gives back the whole text of the box, its title in front, so the wording can be
    // compared in full.
    EXPECT_EQ(ide.Answer("Save Changes", IDCANCEL), "Quit Project: Save Changes before ?");
    ide.Run(IDM_SAVE_PROJECT);
    EXPECT_EQ(ide.Title(), "Vurl N16   " + path);
    const std::string saved = ide.Read(path);
    // The section name leads through the groups: it is the first file of the first subgroup of
    // Drivers.
    EXPECT_EQ(Profile{saved}.Read("DriversGROUP1FILE1OPTS", "TOOL"), "N16 C Compiler");

    ide.Run(IDM_CLOSE_PROJECT);
    EXPECT_EQ(ide.Title(), "Vurl N16");
    EXPECT_FALSE(ide.FindChild("PHOSTWIN"));
    // Closing must also clear the option's check mark, which would otherwise seem to belong to the
    // next project.
    EXPECT_FALSE(ide.IsMenuEnabled(IDM_SAVE_PROJECT) || ide.IsMenuChecked(IDM_PREPROCESS_ASSEMBLER));
    ide.Begin(IDM_SAVE_PROJECT);
    ide.Answer("No Current Project");

    ide.Run(IDM_RECENT_FIRST);
    EXPECT_TRUE(ide.IsMenuChecked(IDM_PREPROCESS_ASSEMBLER));
    EXPECT_TRUE(files.Has({"Source Files", "Drivers", "Serial", "uart.c"}));
    ide.Run(IDM_SAVE_PROJECT);
    // Loading what was saved and saving it again gives the same text, so nothing is lost or moved
    // on the way.
    EXPECT_EQ(ide.Read(path), saved);

    // Saved in another folder, it still finds its files.
    // Into a folder that is not there, the write says so.
    ide.Begin(IDM_SAVE_PROJECT_AS);
    ide.ChooseFile("Save Project As", ide.Path("copies\\thermostat"));
    ide.Answer("Can't write Project File: ");
    ide.Finish();
    // Now that the folder exists, the same choice succeeds. The name is given without an
    // extension, and the file is loaded below with .prjn16 added.
    ASSERT_TRUE(MakeDirectoryPath(ide.Path("copies")));
    ide.Begin(IDM_SAVE_PROJECT_AS);
    ide.ChooseFile("Save Project As", ide.Path("copies\\thermostat"));
    Load(ide, "copies\\thermostat.prjn16");
    ide.Finish();
    // From the copy's folder main.c is still found, as it would show as missing otherwise. It is
    // stale because it was never built.
    EXPECT_EQ(files.Kind({"Source Files", "main.c"}), TreeItemKind::StaleFile);
}

TEST(ProjectLife, AFailedSaveStopsWhatAskedForIt) {
    Ide ide;
    ide.Write("a - b\\one.prjn16", SmallProject("one"));
    const std::string path = ide.Path("a - b\\one.prjn16");
    ide.Start(path);
    Modify(ide);
    // The file can be read but not written, so each Yes below leads into a save that fails.
    SetReadOnly(path, true);

    // Each way of leaving the project asks in its own words, so the command and its question are
    // kept together.
    const std::pair<int, const char*> askers[] = {
        {IDM_CLOSE_PROJECT, "Save Changes before ?"},
        {IDM_LOAD_PROJECT, "Save Current Project ?"},
        {IDM_RECENT_FIRST, "Quit and Save Current Project ?"},
        {IDM_EXIT, "Save Project Changes before Closing ?"},
        {IDM_NEW_LIBRARY, "Save Current Project ?"},
    };
    for (const auto& [command, question] : askers) {
        ide.Begin(command);
        // This command wants the new project's name before it asks about the current one.
        if (command == IDM_NEW_LIBRARY) ide.ChooseFile("Create New Project", ide.Path("two"));
        ide.Answer(question, IDYES);
        ide.Answer("Can't write Project File: " + path);
        ide.Finish();
        // The star must still be there, both because the changes are unsaved and because the next
        // command in the list needs a modified project to ask about.
        EXPECT_EQ(ide.Title(), "Vurl N16   " + path + " *") << command;
    }
    EXPECT_EQ(ide.Read(path), SmallProject("one"));

    // With the file writable again the same answer saves and leaves, which shows that the refusals
    // came from the failed write alone.
    SetReadOnly(path, false);
    ide.Begin(IDM_EXIT);
    ide.Answer("before Closing", IDYES);
    EXPECT_EQ(ide.WaitForExit(), 0);
    EXPECT_TRUE(LoadProfile(path).ReadFlag("Project", "ASM_PREPROCESS"));
}

TEST(ProjectLife, WhatIsCancelledOrFailsChangesNothing) {
    Ide ide;
    ide.Write("one.prjn16",
              SmallProject("one") + "TabWidth=3\n[N16 C Compiler]\nCmd=qcn16 -l\nUserFlags=-mine\n");
    // This project differs in its tab width and compiler command, and its target description does
    // not exist. Should anything of it stay behind after the aborted load, the comparison of
    // one.prjn16 below would show it.
    ide.Write("other\\two.prjn16",
              "[Project]\nTabWidth=7\n[Target]\nDerivative=GONE\nDirectory=nowhere\n"
              "[N16 C Compiler]\nCmd=qcn16 -other\n");
    ide.SetConfig("Projects", "1", ide.Path("r&d.prjn16"));
    ide.Start(ide.Path("one.prjn16"));
    // Saved once at the start, so that the comparison is between two texts written by the program
    // itself.
    ide.Run(IDM_SAVE_PROJECT);
    const std::string before = ide.Read("one.prjn16");
    const HWND tree = Tree{ide}.Handle();

    ide.Begin(IDM_LOAD_PROJECT);
    ide.Dialog("Open Project").Close(IDCANCEL);
    Load(ide, "other\\two.prjn16");
    EXPECT_THAT(ide.Answer("Missing Target Description\n"), EndsWith("nowhere\\GONE.TGT\n Load Aborted"));
    // The entry has moved to second place behind one.prjn16. Its ampersand is doubled, since a
    // single one in a menu marks the access key; the message below shows the true name.
    EXPECT_EQ(ide.MenuText(IDM_RECENT_FIRST + 1), "&2 " + ide.Path("r&&d.prjn16"));
    ide.Begin(IDM_RECENT_FIRST + 1);
    ide.Answer("Can't Open file: " + ide.Path("r&d.prjn16"));

    ide.Begin(IDM_NEW_LIBRARY);
    ide.ChooseFile("Create New Project", ide.Path("other\\two.prjn16"));
    EXPECT_EQ(ide.Answer("Exists", IDNO), "Save As: Project Already Exists Overwrite it ??");
    // Switched twice, the option has its old value but the project counts as modified. The
    // question can thus be cancelled, and the save below must still give the text from before.
    Modify(ide);
    Modify(ide);
    ide.Begin(IDM_NEW_LIBRARY);
    ide.ChooseFile("Create New Project", ide.Path("other\\three"));
    ide.Answer("Save Current Project ?", IDCANCEL);

    ide.Run(IDM_SAVE_PROJECT);
    EXPECT_EQ(ide.Read("one.prjn16"), before);
    // The tree is the same window as before, so the project was never closed and opened again.
    EXPECT_EQ(Tree{ide}.Handle(), tree);
    // The working directory has also stayed with the first project, though files were chosen in
    // another folder.
    EXPECT_EQ(LowerCase(CurrentDirectory()) + "\\one.prjn16", ide.Path("one.prjn16"));
    EXPECT_EQ(ide.Config().Read("Projects", "1"), ide.Path("one.prjn16"));
    EXPECT_TRUE(ide.IsMenuEnabled(IDM_SAVE_PROJECT));
}

TEST(ProjectLife, AProjectNamedAtStartUpMayBeNew) {
    Ide ide;
    // Without a revision of its own, it counts as an old one.
    ide.BeginStart(ide.Path("fresh.prjn16"));
    // Answered with No, so the project opens without being brought up to date.
    ide.Answer("Project created with an Older Vurl Version", IDNO);
    ide.Finish();
    EXPECT_EQ(ide.Title(), "Vurl N16   " + ide.Path("fresh.prjn16"));
    EXPECT_TRUE(Tree{ide}.Children({"Source Files"}).empty());
    // The file comes into being with this save, and a project without a type is stored as an
    // application.
    ide.Run(IDM_SAVE_PROJECT);
    EXPECT_EQ(Profile{ide.Read("fresh.prjn16")}.Read("Project", "Type"), "APPLICATION");

    // One that is there and cannot be read would be lost at the next save.
    ide.Write("locked.prjn16", SmallProject("locked"));
    // The handle shares nothing, so as long as it lives nobody else can open the file, even for
    // reading.
    const UniqueHandle lock = OwnFile(
        CreateFileA(ide.Path("locked.prjn16").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    Load(ide, "locked.prjn16");
    ide.Answer("Can't Open file: " + ide.Path("locked.prjn16"));
    ide.Finish();
    EXPECT_EQ(ide.Title(), "Vurl N16   " + ide.Path("fresh.prjn16"));
}

TEST(ProjectLife, AMissingProjectDirectoryIsNamedAsWritten) {
    Ide ide;
    ide.Write("p.prjn16", SmallProject("p") + "Directory=..\\gone\n");
    ide.BeginStart(ide.Path("p.prjn16"));
    // The message names the directory as the file has it, not as a full path. It is only a
    // warning, for the project is open afterwards.
    EXPECT_THAT(ide.Answer("Project Directory: "), EndsWith(": Project Directory: ..\\gone Does not EXIST "));
    ide.Finish();
    EXPECT_EQ(ide.Title(), "Vurl N16   " + ide.Path("p.prjn16"));
}

// The files added after the working directory moved are stored as they lead from there, so the file
// must name it.
TEST(ProjectLife, AMovedWorkingDirectoryIsKeptInTheFile) {
    Ide ide;
    for (const char* name : {"a.c", "src\\b.c"}) ide.Write(name, "");
    // The first file is stored by its full path, and the second is added only after the move. Both
    // must be found once the project is opened again.
    ide.Write("p.prjn16", SmallProject("p") + "[Files]\n1=" + ide.Path("a.c") + "\n");
    const std::string path = ide.Path("p.prjn16");
    ide.Start(path);
    const Tree files{ide};

    ide.Begin(IDM_WORKING_DIRECTORY);
    const DialogWindow folders = ide.Dialog("Set Working Directory");
    const std::string moved = ide.Path("src");
    // With TRUE the message takes the folder as a path string; FALSE would mean an item list.
    ide.Do([&] { SendPointer(folders.Handle(), BFFM_SETSELECTIONA, TRUE, moved.c_str()); });
    folders.Close(IDOK);
    ide.Finish();
    EXPECT_EQ(ide.Title(), "Vurl N16   " + path + " *");
    ide.Screenshot("working directory moved");
    ide.Begin(IDM_ADD_FILE);
    ide.ChooseFile("Add File", ide.Path("src\\b.c"));
    ide.Finish();
    ide.Run(IDM_SAVE_PROJECT);
    // The directory is stored as a full path. Without this entry the name of b.c, which leads from
    // src, would be looked for beside the project file.
    EXPECT_EQ(Profile{ide.Read("p.prjn16")}.Read("Project", "Directory"), moved);

    ide.Run(IDM_CLOSE_PROJECT);
    ide.Run(IDM_RECENT_FIRST);
    // The tree shows the moved directory after the reload, so it came from the file and not from
    // the session.
    EXPECT_TRUE(files.Has({moved}));
    EXPECT_THAT(files.Children({"Source Files"}), ElementsAre("a.c", "b.c"));
    for (const char* name : {"a.c", "b.c"})
        EXPECT_NE(files.Kind({"Source Files", name}), TreeItemKind::MissingFile) << name;
}

TEST(ProjectLife, EvenAnAbortedLoadClearsTheErrors) {
    Ide ide;
    // The lone parenthesis makes the build report exactly one error, which the aborted load then
    // has to clear.
    ide.Write("main.c", "void main(void) { (; }\n");
    ide.Write("one.prjn16", SmallProject("one") + "[N16 C Compiler]\nCmd=qcn16\n[Files]\n1=main.c\n");
    ide.Write("two.prjn16", "[Target]\nDerivative=GONE\nDirectory=nowhere\n");
    ide.Start(ide.Path("one.prjn16"));
    ide.Run(IDM_BUILD);
    EXPECT_EQ(ide.Status(StatusPart::Errors), " 1 Error(s), 0 Warnings(s) ");

    Load(ide, "two.prjn16");
    ide.Answer("Missing Target Description\n");
    ide.Finish();
    EXPECT_EQ(ide.Status(StatusPart::Errors), "No Errors");
}

TEST(ProjectLife, ANewLibraryStartsFromTheDefaults) {
    Ide ide;
    ide.Write("one.prjn16", SmallProject("one") + "[N16 C Compiler]\nCmd=qcn16 -other\nUserFlags=-mine\n");
    // Five entries fill the list, so the two projects opened here push the last two out.
    for (int key = 1; key <= 5; ++key) ide.SetConfig("Projects", std::to_string(key), CatStrings("old", key));
    ide.Start(ide.Path("one.prjn16"));

    ide.Begin(IDM_NEW_LIBRARY);
    ide.ChooseFile("Create New Project", ide.Path("maths"));
    ide.Finish();
    EXPECT_THAT(ide.Title(), EndsWith("maths.prjn16 *"));
    EXPECT_EQ(Tree{ide}.Kind({"<Project_LibraryFile>"}), TreeItemKind::OutputLibrary);
    // Opening one.prjn16 gives one, old1 to old4; creating maths then gives maths, one, old1 to
    // old3. The list stays at five.
    EXPECT_THAT(ide.Config().ReadSection("Projects"),
                ElementsAre("1=" + ide.Path("maths.prjn16"), "2=" + ide.Path("one.prjn16"), "3=old1",
                            "4=old2", "5=old3"));

    ide.Run(IDM_SAVE_PROJECT);
    const Profile saved{ide.Read("maths.prjn16")};
    EXPECT_EQ(saved.Read("Project", "Type"), "LIBRARY");
    EXPECT_EQ(saved.Read("Librarian", "Create"), "YES");
    // The new project must not inherit the command or the flags of the project that was open
    // before it.
    EXPECT_THAT(saved.Read("N16 C Compiler", "Cmd"), testing::Not(HasSubstr("-other")));
    EXPECT_EQ(saved.Read("N16 C Compiler", "UserFlags"), "");
    EXPECT_THAT(saved.Read("Builder.Qobj", "Cmd"), HasSubstr("qobj"));
    // A library is made for no particular device, so not even an empty key is stored.
    EXPECT_FALSE(saved.Find("Target", "Derivative"));
}

TEST(ProjectLife, AnOldProjectIsBroughtUpToDate) {
    Ide ide;
    // It has no revision, so it counts as old. It also names folders that do not exist, a device
    // whose vector file is made automatically, and a document to show.
    ide.Write("old.prj",
              "[Project]\nObjDir=out\\obj\nLstDir=lst\n[Foreign]\nKey=kept\n"
              "[Target]\nDerivative=N16G16\nDirectory=devices_n16\\general\nVectorsAutomatic=YES\n"
              "[PROJ_DOCS]\nNbDocs=1\nDOC0=MyStartup.TIP\n");
    ide.Write("MyStartup.TIP", "Mind the watchdog.");
    ide.BeginStart(ide.Path("old.prj"));
    // The answers follow the order of the load: the vector file first, then the two folders, and
    // the question about the version last.
    ide.Answer("File: old_vector.c NOT Found!!. Regenerated for target ");
    ide.Answer("Directory: out\\obj (object(s) Directory)", IDYES);
    ide.Answer("Directory: lst (listing(s) Directory)", IDNO);
    ide.Answer("Older Vurl Version", IDYES);
    ide.Finish();
    // Each folder follows its own answer: the objects' one was made, the listings' one was not.
    EXPECT_TRUE(ide.Exists("old_vector.c") && ide.Exists("out\\obj") && !ide.Exists("lst"));
    EXPECT_EQ(Editors{ide}.Text(), "Mind the watchdog.");
    const Profile updated{ide.Read("old.prj")};
    EXPECT_EQ(updated.Read("Project", "VURLREV"), "4");
    // The update works on the file as it stands and keeps sections that the program does not know.
    EXPECT_EQ(updated.Read("Foreign", "Key"), "kept");

    // The old file goes only once the new one is written.
    ide.Write("old.prjn16", "locked");
    SetReadOnly(ide.Path("old.prjn16"), true);
    ide.Begin(IDM_SAVE_PROJECT);
    ide.Answer("old style extension", IDYES);
    ide.Answer("Project Already Exists", IDYES);
    ide.Answer("Can't write Project File: ");
    ide.Finish();
    EXPECT_TRUE(ide.Exists("old.prj"));
    // After the failed write the project still goes by its old name, so a later save starts from
    // there again.
    EXPECT_THAT(ide.Title(), EndsWith("old.prj"));

    SetReadOnly(ide.Path("old.prjn16"), false);
    // With the file out of the way there is no question about overwriting this time, only the one
    // about the extension.
    RemoveFile(ide.Path("old.prjn16"));
    ide.Begin(IDM_SAVE_PROJECT);
    ide.Answer("old style extension", IDYES);
    ide.Finish();
    EXPECT_TRUE(ide.Exists("old.prjn16") && !ide.Exists("old.prj"));
    EXPECT_THAT(ide.Title(), EndsWith("old.prjn16"));
}

// Asks Windows itself for a value, independently of the program's own reader. A key that is not
// found gives "missing". The path must be a full one, as a bare name would be looked for in the
// Windows folder.
std::string WindowsReads(const std::string& path, const char* section, const char* key) {
    char value[256];
    GetPrivateProfileStringA(section, key, "missing", value, sizeof value, path.c_str());
    return value;
}

TEST(ProjectLife, ReadsProjectFilesInEveryEncodingThatWindowsReads) {
    Ide ide;
    // The two accented letters are single bytes above 0x7F, so a wrong conversion in either
    // direction would change the name. Plain letters would not show it.
    const std::string name = "Caf\xE9 M\xFCnster";
    const std::string text = CatStrings("[Project]\r\nName=", name, "\r\n[Files]\r\n1=main.c\r\n");
    ide.Write("main.c", "");
    ide.Start();
    int number = 0;
    for (const UnicodeForm form : {UnicodeForm::Utf8, UnicodeForm::Utf16Le, UnicodeForm::Utf16Be}) {
        const std::string path = ide.Path(CatStrings(++number, ".prjn16"));  // Windows caches by name
        ide.Write(path, InUnicode(text, form));
        Load(ide, path);
        // Yes writes the revision into the file at once, in the file's own encoding. The checks
        // that follow look at that file before any save.
        ide.Answer("Older Vurl Version", IDYES);
        ide.Finish();
        EXPECT_EQ(ide.Read(path).substr(0, 2), InUnicode(text, form).substr(0, 2)) << "the encoding is kept";
        EXPECT_EQ(WindowsReads(path, "Project", "VURLREV"), "4");
        EXPECT_EQ(WindowsReads(path, "Project", "Name"), name);

        // Saving writes the file anew, as 8-bit text.
        ide.Run(IDM_SAVE_PROJECT);
        // The bracket as the very first byte shows that the mark of the encoding is gone.
        EXPECT_EQ(ide.Read(path).substr(0, 1), "[");
        EXPECT_EQ(WindowsReads(path, "Project", "Name"), name);
        EXPECT_EQ(WindowsReads(path, "Files", "1"), "main.c");
    }

    // Without its mark the text cannot be told from a file that is no profile, so the load is
    // refused.
    const std::string unreadable = InUnicode(text, UnicodeForm::Utf16LeWithoutMark);
    ide.Write("no mark.prjn16", unreadable);
    Load(ide, "no mark.prjn16");
    EXPECT_EQ(ide.Answer("Can't Read file: "),
              CatStrings("Error: Can't Read file: ", ide.Path("no mark.prjn16"), kNotProfileText));
    ide.Finish();
    // The third project of the loop stays open, and the refused file is left as it was, byte for
    // byte.
    EXPECT_THAT(ide.Title(), EndsWith("3.prjn16"));
    EXPECT_EQ(ide.Read("no mark.prjn16"), unreadable);
}

}  // namespace
}  // namespace vurl::test
