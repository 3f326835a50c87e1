/*
 * Sets the tab width through its dialog and follows the value to three places: the project file,
 * the Scintilla control and the exported LastBufferCol. What is stored may differ from what takes
 * effect.
 */
#include <gmock/gmock.h>

#include "base/win/files.h"
#include "resources/editor.h"
#include "tests/scenarios/driver/editor.h"
#include "vurl/services.h"

namespace vurl::test {
namespace {

TEST(TabWidth, ReachesTheEditorsAndTheProjectFile) {
    Ide ide;
    const std::string project = ide.CopySample();
    ide.Start(project);
    const Editors editors{ide};
    editors.Open("src\\main.c");

    // Each case starts from the setting that the one before it left: the cancelled "5" must still
    // find the 16 that "0x10" stored. A negative width is stored with its sign but works as its
    // absolute value, and 0 works as 8.
    const struct {
        const char* typed;
        int button;
        int stored;
        int inEffect;
    } cases[] = {{"0x10", IDOK, 16, 16}, {"5", IDCANCEL, 16, 16}, {"-3", IDOK, -3, 3}, {"0", IDOK, 0, 8}};
    for (const auto& [typed, button, stored, inEffect] : cases) {
        ide.Begin(IDM_TAB_WIDTH);
        ide.Dialog("Tab Width").SetText(IDC_TAB_WIDTH, typed).Close(button);
        ide.Finish();
        EXPECT_EQ(LoadProfile(project).ReadInt("Project", "TabWidth", 99), stored) << typed;
        EXPECT_EQ(editors.Scintilla().Send(SCI_GETTABWIDTH), inEffect) << typed;
        // The text is a tab and two letters, so a width of 16 gives column 18.
        EXPECT_EQ(ide.Export<decltype(&LastBufferCol)>("LastBufferCol")("\tab"), inEffect + 2) << typed;
    }

    // The dialog shows the setting without its sign.
    for (const auto& [typed, shown] : {std::pair{"-3", "3"}, std::pair{"0", "0"}}) {
        ide.Begin(IDM_TAB_WIDTH);
        ide.Dialog("Tab Width").SetText(IDC_TAB_WIDTH, typed).Close(IDOK);
        ide.Begin(IDM_TAB_WIDTH);
        const DialogWindow dialog = ide.Dialog("Tab Width");
        EXPECT_EQ(dialog.Item(IDC_TAB_WIDTH).Text(), shown) << typed;
        dialog.Close(IDCANCEL);
        ide.Finish();
    }
}

}  // namespace
}  // namespace vurl::test
