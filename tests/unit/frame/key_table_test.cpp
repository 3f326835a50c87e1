/*
 * Checks how function-key bindings are read from and written to a profile, and how menu texts
 * follow a change of bindings. Rows are indexed by key and modifiers and hold command numbers,
 * with 0 for none.
 */
#include "frame/key_table.h"

#include <gtest/gtest.h>

#include "resources/commands.h"

namespace vurl {
namespace {

TEST(KeyTable, ReadsWhatItCanAndWritesEveryRow) {
    KeyBindingTable table;
    // Reading a row stops at the first field that is no number, so the 3 and 4 after x are lost; a
    // fifth field is ignored. The junk row leaves <F1> at 200.
    table.Read(Profile{"[KeyBindings]\n<F1>=junk\n<F2>=301, 302\n<F3>=1,x,3,4\n<F12>=1,2,3,4,5\n"});
    Profile config;
    table.Write(config);
    const std::pair<const char*, const char*> rows[] = {{"<F1>", "200,0,0,0"},
                                                        {"<F2>", "301,302,0,0"},
                                                        {"<F3>", "1,0,0,0"},
                                                        {"<F4>", "0,0,0,0"},
                                                        {"<F12>", "1,2,3,4"}};
    for (const auto& [key, value] : rows) EXPECT_EQ(config.Read("KeyBindings", key), value);
}

TEST(KeyTable, MenusNeverShowAKeyThatNoLongerRunsTheItem) {
    KeyBindingTable before;
    // Key numbers start at 0, so {3} is <F4>.
    before[{3}] = IDM_SAVE;
    before[{4}] = before[{5, kWithShift | kWithCtrl}] = IDM_OPEN;
    KeyBindingTable after = before;
    // The new command takes <F4> from Save, which has no other key and must be reported with an
    // empty text. Open loses <F5> but falls back to its shifted key.
    after[{3}] = IDM_NEW;
    after[{4}] = 0;
    const std::map<int, std::string> expected{
        {IDM_NEW, "<F4>"}, {IDM_OPEN, "<Shift><Ctrl><F6>"}, {IDM_SAVE, ""}};
    EXPECT_EQ(after.ChangedKeyTexts(before), expected);

    EXPECT_EQ(WithKeyText("Save &As", "<F4>"), "Save &As \t<F4>");
    // The item's own shortcut after the tab is kept; only a key text in angle brackets is replaced
    // or removed.
    EXPECT_EQ(WithKeyText("&New\tCtrl+N", "<F4>"), "&New\tCtrl+N <F4>");
    EXPECT_EQ(WithKeyText("&New\tCtrl+N <F4>", "<F6>"), "&New\tCtrl+N <F6>");
    EXPECT_EQ(WithKeyText("Save &As \t<Ctrl><F4>", ""), "Save &As \t");
}

}  // namespace
}  // namespace vurl
