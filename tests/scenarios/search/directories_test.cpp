#include "resources/directories.h"

#include <gmock/gmock.h>

#include "base/win/files.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;

std::string SavedSetting(Ide& ide, const std::string& project, std::string_view key) {
    ide.Run(IDM_SAVE_PROJECT);
    return LoadProfile(project).Read("Project", key);
}

TEST(Directories, TheDirectoryEditorOffersToCreateWhatIsMissing) {
    Ide ide;
    const std::string project = ide.CopySample();
    ide.Start(project);

    Tree{ide}.Choose({"Object*"}, IDT_SET_OBJECT_DIR);
    const DialogWindow dialog = ide.Dialog("Object(s) Directory");
    EXPECT_EQ(dialog.Item(IDC_DIREDIT_DIRECTORY).Text(), ide.Path("obj"));
    ide.Screenshot("directory-editor", dialog.Handle());

    dialog.SetText(IDC_DIREDIT_DIRECTORY, ide.Path("notes.txt\\below")).Press(IDC_DIRECTORY_OK);
    ide.Answer("is NOT a Directory", IDYES);
    ide.Answer("Error while Creating Directory");

    dialog.Press(IDC_DIRECTORY_SELECT);
    ide.WaitFor("the folder browser",
                [&] { return ide.Dialog("Object(s) Directory").Handle() != dialog.Handle(); });
    ide.Dialog("Object(s) Directory").Close(IDCANCEL);
    ide.WaitFor("the highlighted folder", [&] {
        return EqualsIgnoringCase(dialog.Item(IDC_DIREDIT_DIRECTORY).Text(), ide.Path("obj"));
    });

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
    ASSERT_TRUE(UpdateProfile(project, [](Profile& file) { file.Write("Project", "IncPath", "inc;|lst"); }));
    ide.Start(project);

    Tree{ide}.Choose({"Include*"}, IDT_UPDATE);
    const DialogWindow dialog = ide.Dialog("Include Path Editor");
    const ListControl list = dialog.List(IDC_PATHEDIT_LIST);
    EXPECT_THAT(list.Entries(), ElementsAre("inc", "", "lst"));
    EXPECT_FALSE(dialog.Item(IDC_PATHEDIT_APPEND).IsEnabled());

    dialog.SetText(IDC_PATHEDIT_DIRECTORY, "INC").Click(IDC_PATHEDIT_APPEND);
    EXPECT_FALSE(dialog.Item(IDC_PATHEDIT_ADD_BEFORE).IsEnabled());
    dialog.SetText(IDC_PATHEDIT_DIRECTORY, "notes.txt").Press(IDC_PATHEDIT_APPEND);
    EXPECT_EQ(ide.Answer("notes.txt"), "Not a directory: notes.txt");

    dialog.SetText(IDC_PATHEDIT_DIRECTORY, ide.Path("src"))
        .Select(IDC_PATHEDIT_LIST, "inc")
        .Click(IDC_PATHEDIT_ADD_BEFORE);
    dialog.SetText(IDC_PATHEDIT_DIRECTORY, "obj")
        .Select(IDC_PATHEDIT_LIST, "inc")
        .Click(IDC_PATHEDIT_ADD_AFTER);
    dialog.Select(IDC_PATHEDIT_LIST, "lst").Click(IDC_PATHEDIT_REMOVE);
    EXPECT_FALSE(dialog.Item(IDC_PATHEDIT_ADD_AFTER).IsEnabled());
    dialog.SetText(IDC_PATHEDIT_DIRECTORY, ide.Path("")).Click(IDC_PATHEDIT_APPEND).Close(IDC_DIRECTORY_OK);
    EXPECT_EQ(SavedSetting(ide, project, "IncPath"), "src;inc;obj;;.");
}

}  // namespace
}  // namespace vurl::test
