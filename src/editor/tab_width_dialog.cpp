#include "editor/tab_width_dialog.h"

#include <climits>

#include "base/numbers.h"
#include "editor/editor_style.h"
#include "frame/dialog.h"
#include "frame/options.h"
#include "resources/editor.h"

namespace vurl {
namespace {

constexpr int kLongestWidthText = 15;

class TabWidthDialog final : public Dialog {
public:
    TabWidthDialog() : Dialog("TABSEDIT") {}

private:
    // The setting itself, which the editors take as a width as they use it.
    void OnInit() override {
        const int setting = TabWidthSetting();
        if (setting < 0) SetTabWidth(setting == INT_MIN ? INT_MAX : -setting);
        Item(IDC_TAB_WIDTH).Send(EM_LIMITTEXT, kLongestWidthText);
        Item(IDC_TAB_WIDTH).SetText(CatStrings(TabWidthSetting()));
    }

    bool OnOk() override {
        SetTabWidth(TextToInt(Item(IDC_TAB_WIDTH).Text(), kAutomaticRadix).value);
        return true;
    }
};

}  // namespace

void EditTabWidth() {
    if (!TabWidthDialog{}.RunModal()) return;
    StoreInProjectFile("TabWidth", CatStrings(TabWidthSetting()));
    RestyleAllEdits();
}

}  // namespace vurl
