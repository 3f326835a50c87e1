/*
 * Checks that function keys run commands, that the menus name those keys, and that the dialog
 * which binds keys keeps the result. The test starts from one binding in the configuration, F9,
 * watches it work, then clears it in the dialog and binds F10 and Shift+F11 in its place. The
 * later checks rest on what the earlier steps left checked or unchecked in the menus, so the order
 * of steps matters. At the end the saved configuration is read back.
 */
#include "resources/key_bindings.h"

#include <gmock/gmock.h>

#include "base/win/window.h"
#include "tests/scenarios/driver/ide.h"

namespace vurl::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

TEST(KeyBindings, RunTheirCommandsAndShowInTheMenus) {
    Ide ide;
    ide.SetConfig("KeyBindings", "<F9>", CatStrings(IDM_AUTO_SAVE));
    ide.Start();
    EXPECT_THAT(ide.MenuText(IDM_AUTO_SAVE), EndsWith(" \t<F9>"));
    ide.PressKeys({VK_F9});
    ide.WaitFor("the command of F9", [&] { return ide.IsMenuChecked(IDM_AUTO_SAVE); });

    // In the dialog the key is chosen, and its command is not run. Before a key is chosen, a command
    // or Clear only bring a warning, and the command chosen stays in view.
    const auto openAtF9 = [&] {
        ide.Begin(IDM_KEY_BINDING);
        const DialogWindow dialog = ide.Dialog("Key Binding");
        ide.BeginDoing([window = dialog.Handle(), combo = dialog.Item(IDC_KEYS_COMMAND).Handle()] {
            ListControl{combo}.Select(1);
            SendPointer(window, WM_COMMAND, MAKEWPARAM(IDC_KEYS_COMMAND, CBN_SELCHANGE), combo);
        });
        ide.Answer("No Key Selected");
        dialog.Press(IDC_KEYS_CLEAR);
        ide.Answer("No Key Selected");
        EXPECT_EQ(dialog.Item(IDC_KEYS_COMMAND).Text(), " Open File");
        ide.PressKeys({VK_F9});
        ide.WaitFor("the key's name", [&] { return dialog.Item(IDC_KEYS_KEY).Text() == "<F9>"; });
        EXPECT_EQ(dialog.Item(IDC_KEYS_COMMAND).Text(), " Auto Save before C/Asm");
        return dialog;
    };
    // The first pass clears F9 and cancels. The second pass expects the same command at F9 again,
    // so it also proves that Cancel dropped the change.
    openAtF9().Click(IDC_KEYS_CLEAR).Close(IDC_KEYS_CANCEL);
    const DialogWindow dialog = openAtF9();
    // The key buttons count from F1, so +9 is F10 and +10 is F11.
    dialog.Click(IDC_KEYS_CLEAR).Click(IDC_KEYS_F1 + 9).Select(IDC_KEYS_COMMAND, " Automatic Errors Toggle");
    dialog.Click(IDC_KEYS_SHIFT).Click(IDC_KEYS_F1 + 10).Select(IDC_KEYS_COMMAND, " Toggle Syntax Coloring");
    ide.Screenshot("key-binding", dialog.Handle());
    dialog.Close(IDC_KEYS_OK);
    ide.Finish();
    EXPECT_THAT(ide.MenuText(IDM_AUTO_SAVE), Not(HasSubstr("<")));
    EXPECT_THAT(ide.MenuText(IDM_SYNTAX_COLORING), EndsWith("<Shift><F11>"));

    // Nor does a command run under another dialog.
    ide.Begin(IDM_ABOUT);
    const DialogWindow about = ide.Dialog("About Vurl");
    ide.PressKeys({VK_SHIFT, VK_F11});
    ide.PressKeys({VK_RETURN});
    about.WaitUntilGone();
    ide.Finish();
    EXPECT_TRUE(ide.IsMenuChecked(IDM_SYNTAX_COLORING));

    // F9 was cleared and F11 is bound only with Shift, so neither may do anything. That can't be
    // waited for, so F10 follows them: once its effect shows, the two checks below tell whether
    // the earlier keys did something.
    ide.PressKeys({VK_F9});
    ide.PressKeys({VK_F11});
    ide.PressKeys({VK_F10});
    ide.WaitFor("the command of F10", [&] { return !ide.IsMenuChecked(IDM_AUTO_ERRORS); });
    EXPECT_TRUE(ide.IsMenuChecked(IDM_SYNTAX_COLORING));
    EXPECT_TRUE(ide.IsMenuChecked(IDM_AUTO_SAVE));
    ide.PressKeys({VK_SHIFT, VK_F11});
    ide.WaitFor("the command of Shift+F11", [&] { return !ide.IsMenuChecked(IDM_SYNTAX_COLORING); });

    ide.Run(IDM_SAVE_CONFIG);
    EXPECT_EQ(ide.Config().Read("KeyBindings", "<F9>"), "0,0,0,0");
    // Only F11 with Shift has a command, so just the second of the four numbers is set.
    EXPECT_EQ(ide.Config().Read("KeyBindings", "<F11>"), "0,113,0,0");
}

}  // namespace
}  // namespace vurl::test
