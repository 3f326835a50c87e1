/*
 * Drives two list dialogs from the tree's commands: the extensions of a tool and the filters of a
 * listing. Each test opens its dialog through a local lambda, edits the list, and then reads the
 * tree, the saved project or the reopened dialog to see what was kept.
 */
#include "resources/list_dialogs.h"

#include <gmock/gmock.h>

#include "base/win/files.h"
#include "tests/scenarios/driver/tree.h"

namespace vurl::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Not;

TEST(ListDialogs, EditTheExtensionsOfATool) {
    Ide ide;
    const std::string project = ide.CopySample();
    ide.Start(project);
    const Tree tools{ide, ProjectView::Tools};
    tools.BeginShowing();
    const ItemPath compiler{"N16 C Compiler*"};
    const ItemPath extensions{compiler[0], "File Associations"};
    const auto edit = [&] {
        tools.Choose(compiler, IDT_EXTENSIONS);
        return ide.Dialog("File Associations");
    };

    // Cancel must drop the removal: the title gets no star, and .c is still there beside the new
    // entries further down.
    edit().Select(IDC_LIST_ENTRIES, ".c").Click(IDC_LIST_REMOVE).Close(IDCANCEL);
    ide.Finish();
    EXPECT_THAT(ide.Title(), Not(EndsWith("*")));

    const DialogWindow dialog = edit();
    EXPECT_FALSE(dialog.Item(IDC_LIST_ADD).IsEnabled());
    EXPECT_FALSE(dialog.Item(IDC_LIST_REMOVE).IsEnabled());
    // "i" is typed without its dot and comes back as ".i".
    for (const char* typed : {"i", ".b"}) dialog.SetText(IDC_LIST_TYPED, typed).Click(IDC_LIST_ADD);
    dialog.SetText(IDC_LIST_TYPED, ".*").Press(IDC_LIST_ADD);
    ide.Answer("Illegal Extension *");
    dialog.Close(IDOK);
    ide.Finish();
    EXPECT_THAT(tools.Children(extensions), ElementsAre(".b", ".c", ".i"));
    EXPECT_THAT(ide.Title(), EndsWith("*"));
    ide.Run(IDM_SAVE_PROJECT);
    EXPECT_EQ(LoadProfile(project).Read("N16 C Compiler", "Extensions"), ".b;.c;.i");

    // Remove follows the selection the user makes, not the list's emptying.
    const DialogWindow again = edit();
    // Index 0 each time, since the entries move up: .b, .c and .i go in turn.
    for (int i = 0; i < 3; ++i) again.Select(IDC_LIST_ENTRIES, 0).Click(IDC_LIST_REMOVE);
    EXPECT_TRUE(again.Item(IDC_LIST_REMOVE).IsEnabled());
    again.Click(IDC_LIST_REMOVE).Close(IDOK);
    ide.Finish();
    // With no extension left, the tool loses the whole item, not just its children.
    EXPECT_FALSE(tools.Has(extensions));
}

TEST(ListDialogs, EditTheFiltersOfAListing) {
    Ide ide;
    ide.Start(ide.CopySample());
    const auto edit = [&] {
        Tree{ide}.Choose({"Include*"}, IDT_FILTER);
        return ide.Dialog("Filter");
    };

    const DialogWindow dialog = edit();
    dialog.SetText(IDC_LIST_TYPED, "gone").Click(IDC_LIST_ADD).Click(IDC_LIST_CLEAR);
    // One text with a semicolon gives two entries, listed in sorted order.
    dialog.SetText(IDC_LIST_TYPED, "*.inc;*.h").Click(IDC_LIST_ADD).Close(IDOK);

    const DialogWindow again = edit();
    EXPECT_THAT(again.List(IDC_LIST_ENTRIES).Entries(), ElementsAre("*.h", "*.inc"));
    again.Close(IDCANCEL);
}

}  // namespace
}  // namespace vurl::test
