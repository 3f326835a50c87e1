/*
 * Works the two dialogs that edit a project's directories, one for a single directory and one for
 * a search path, and checks what ends up in the project file. Changes are made in the dialog,
 * alone or through the folder browser it opens, and confirmed with its OK button. SavedSetting
 * then has the IDE save the project and reads the key back from disk. A refused entry leaves the
 * dialog open, so the tests go on with the same window.
 */
#include "resources/directories.h"

#include <gmock/gmock.h>
#include <shlobj.h>

#include "base/win/files.h"
#include "base/win/window.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;

// The save has to come first, as the key is read from the file and not from the running IDE.
std::string SavedSetting(Ide& ide, const std::string& project, std::string_view key) {
    ide.Run(IDM_SAVE_PROJECT);
    return LoadProfile(project).Read("Project", key);
}

// It has the caption of the dialog that opens it.
DialogWindow OpenFolderBrowser(Ide& ide, const DialogWindow& dialog) {
    const std::string caption = WindowText(dialog.Handle());
    dialog.Press(IDC_DIRECTORY_SELECT);
    // Both windows have the same caption, so a lookup can still return the dialog itself. The
    // browser is there once the handle found differs.
    ide.WaitFor("the folder browser", [&] { return ide.Dialog(caption).Handle() != dialog.Handle(); });
    return ide.Dialog(caption);
}

void Highlight(Ide& ide, const DialogWindow& browser, const std::string& path) {
    // TRUE says that the last argument is a path string and not an item identifier list. The path
    // is captured by reference and must outlive the call.
    ide.Do([&] { SendPointer(browser.Handle(), BFFM_SETSELECTIONA, TRUE, path.c_str()); });
}

// The field is filled some time after the browser closes, so it is polled. Case is ignored because
// the browser may spell a path differently.
void WaitForPath(Ide& ide, Control field, std::string_view path) {
    ide.WaitFor(path, [&] { return EqualsIgnoringCase(field.Text(), path); });
}

TEST(Directories, TheDirectoryEditorOffersToCreateWhatIsMissing) {
    Ide ide;
    const std::string project = ide.CopySample();
    ide.Start(project);

    Tree{ide}.Choose({"Object*"}, IDT_SET_OBJECT_DIR);
    const DialogWindow dialog = ide.Dialog("Object(s) Directory");
    EXPECT_EQ(dialog.Item(IDC_DIREDIT_DIRECTORY).Text(), ide.Path("obj"));
    ide.Screenshot("directory-editor", dialog.Handle());

    // notes.txt is a file, so no directory can be made below it, and agreeing to create one ends
    // in the error.
    dialog.SetText(IDC_DIREDIT_DIRECTORY, ide.Path("notes.txt\\below")).Press(IDC_DIRECTORY_OK);
    ide.Answer("is NOT a Directory", IDYES);
    ide.Answer("Error while Creating Directory");

    // Cancelling the browser replaces the refused text in the field with the project's own
    // directory.
    OpenFolderBrowser(ide, dialog).Close(IDCANCEL);
    WaitForPath(ide, dialog.Item(IDC_DIREDIT_DIRECTORY), ide.Path("obj"));

    // No creates nothing and leaves the text in place, so OK can be pressed again. Yes makes both
    // levels, and the setting is saved relative to the project and without the trailing backslash.
    dialog.SetText(IDC_DIREDIT_DIRECTORY, ide.Path("out\\debug") + "\\").Press(IDC_DIRECTORY_OK);
    ide.Answer("is NOT a Directory", IDNO);
    EXPECT_FALSE(ide.Exists("out"));
    dialog.Press(IDC_DIRECTORY_OK);
    ide.Answer("is NOT a Directory", IDYES);
    EXPECT_EQ(SavedSetting(ide, project, "ObjDir"), "out\\debug");
    EXPECT_TRUE(IsDirectory(ide.Path("out\\debug")));
}

TEST(Directories, ThePathEditorKeepsTheOrderAndRefusesWhatIsNoDirectory) {
    Ide ide;
    const std::string project = ide.CopySample();
    // Both ; and | separate entries, and the nothing between them counts as an entry of its own,
    // which gives three.
    ASSERT_TRUE(UpdateProfile(project, [](Profile& file) { file.Write("Project", "IncPath", "inc;|lst"); }));
    ide.Start(project);

    Tree{ide}.Choose({"Include*"}, IDT_UPDATE);
    const DialogWindow dialog = ide.Dialog("Include Path Editor");
    const ListControl list = dialog.List(IDC_PATHEDIT_LIST);
    EXPECT_THAT(list.Entries(), ElementsAre("inc", "", "lst"));
    EXPECT_FALSE(dialog.Item(IDC_PATHEDIT_APPEND).IsEnabled());

    // INC differs from inc in case alone and is not added: the path saved at the end holds inc
    // once.
    dialog.SetText(IDC_PATHEDIT_DIRECTORY, "INC").Click(IDC_PATHEDIT_APPEND);
    EXPECT_FALSE(dialog.Item(IDC_PATHEDIT_ADD_BEFORE).IsEnabled());
    dialog.SetText(IDC_PATHEDIT_DIRECTORY, "notes.txt").Press(IDC_PATHEDIT_APPEND);
    EXPECT_EQ(ide.Answer("notes.txt"), "Not a directory: notes.txt");

    const DialogWindow browser = OpenFolderBrowser(ide, dialog);
    Highlight(ide, browser, ide.Path("notes.txt"));
    EXPECT_FALSE(browser.Item(IDOK).IsEnabled());
    Highlight(ide, browser, ide.Path("src"));
    ide.Screenshot("folder-browser", browser.Handle());
    browser.Close(IDOK);
    WaitForPath(ide, dialog.Item(IDC_PATHEDIT_DIRECTORY), ide.Path("src"));
    // The list goes from inc, blank, lst to src, inc, obj, blank, lst, and then loses lst.
    dialog.Select(IDC_PATHEDIT_LIST, "inc").Click(IDC_PATHEDIT_ADD_BEFORE);
    dialog.SetText(IDC_PATHEDIT_DIRECTORY, "obj")
        .Select(IDC_PATHEDIT_LIST, "inc")
        .Click(IDC_PATHEDIT_ADD_AFTER);
    dialog.Select(IDC_PATHEDIT_LIST, "lst").Click(IDC_PATHEDIT_REMOVE);
    EXPECT_FALSE(dialog.Item(IDC_PATHEDIT_ADD_AFTER).IsEnabled());

    // Only Append widens the room to scroll in.
    const std::string wide(120, 'w');
    // Writing a file in it makes the directory exist, without which the editor would refuse the
    // name.
    ide.Write(wide + "\\readme.txt", "");
    const LRESULT extent = list.Send(LB_GETHORIZONTALEXTENT);
    dialog.SetText(IDC_PATHEDIT_DIRECTORY, wide)
        .Select(IDC_PATHEDIT_LIST, "obj")
        .Click(IDC_PATHEDIT_ADD_BEFORE);
    EXPECT_EQ(list.Send(LB_GETHORIZONTALEXTENT), extent);
    // The field still holds the wide name after Remove, so Append can add it again.
    dialog.Select(IDC_PATHEDIT_LIST, wide).Click(IDC_PATHEDIT_REMOVE).Click(IDC_PATHEDIT_APPEND);
    EXPECT_GT(list.Send(LB_GETHORIZONTALEXTENT), extent);
    dialog.Select(IDC_PATHEDIT_LIST, wide).Click(IDC_PATHEDIT_REMOVE);
    // The project's own directory is saved as a dot, and the blank entry survives as the two
    // semicolons in a row.
    dialog.SetText(IDC_PATHEDIT_DIRECTORY, ide.Path("")).Click(IDC_PATHEDIT_APPEND).Close(IDC_DIRECTORY_OK);
    EXPECT_EQ(SavedSetting(ide, project, "IncPath"), "src;inc;obj;;.");
}

}  // namespace
}  // namespace vurl::test
