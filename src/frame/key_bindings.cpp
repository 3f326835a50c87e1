#include "frame/key_bindings.h"

#include <algorithm>
#include <utility>

#include "base/scope_exit.h"
#include "base/win/drawing.h"
#include "frame/dialog.h"
#include "frame/key_table.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/user_config.h"
#include "resources/commands.h"
#include "resources/key_bindings.h"

namespace vurl {
namespace {

// It works on a copy of the table.
class KeyDialog final : public Dialog {
public:
    explicit KeyDialog(const KeyBindingTable& table)
        : Dialog("KEYBIND", IDC_KEYS_OK, IDC_KEYS_CANCEL), table_(table) {}

    const KeyBindingTable& Table() const { return table_; }

    void ChooseKey(int key) {
        key_ = key;
        ShowKeyBinding();
    }

private:
    void OnInit() override {
        for (const KeyCommand& command : KeyCommandList()) List(IDC_KEYS_COMMAND).Add(command.text);
    }

    void OnCommand(int id, int notification) override {
        if (id == IDC_KEYS_COMMAND && notification == CBN_SELCHANGE) {
            if (const auto entry = List(id).Selection()) Bind(KeyCommandList()[*entry].id);
        }
        if (notification != BN_CLICKED) return;
        if (id >= IDC_KEYS_F1 && id < IDC_KEYS_F1 + kFunctionKeyCount) ChooseKey(id - IDC_KEYS_F1);
        if (id == IDC_KEYS_CLEAR && Bind(0)) ShowKeyBinding();
        if (id == IDC_KEYS_SHIFT || id == IDC_KEYS_CTRL) ShowKeyBinding();
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        // F10 chooses a key here, and does not open the system menu.
        if (message == WM_SYSCOMMAND && wParam == SC_KEYMENU && lParam == 0) return 0;
        if (message != WM_PAINT) return std::nullopt;
        PaintNestedFrames(Handle(), Relief::Raised);
        return 0;
    }

    int Modifiers() const {
        return (Item(IDC_KEYS_SHIFT).IsChecked() ? kWithShift : 0) |
               (Item(IDC_KEYS_CTRL).IsChecked() ? kWithCtrl : 0);
    }

    // Without a key the dialog is left as it stands, the chosen command included.
    bool Bind(int id) {
        if (!key_) {
            VurlWarning("No Key Selected");
            return false;
        }
        table_[{*key_, Modifiers()}] = id;
        return true;
    }

    void ShowKeyBinding() const {
        Item(IDC_KEYS_KEY).SetText(key_ ? KeyText({*key_, Modifiers()}) : ModifierText(Modifiers()));
        const auto commands = KeyCommandList();
        const auto bound =
            std::ranges::find(commands, key_ ? table_[{*key_, Modifiers()}] : 0, &KeyCommand::id);
        List(IDC_KEYS_COMMAND)
            .Select(bound == commands.end() ? std::nullopt
                                            : std::optional{static_cast<int>(bound - commands.begin())});
    }

    KeyBindingTable table_;
    std::optional<int> key_;
};

KeyBindingTable bindings;
KeyDialog* openDialog;

void UpdateMenuKeyTexts(const KeyBindingTable& shown) {
    for (const auto& [id, keyText] : bindings.ChangedKeyTexts(shown)) {
        char item[128];
        if (GetMenuStringA(MainMenu(), id, item, sizeof item, MF_BYCOMMAND))
            SetCommandText(MainMenu(), id, WithKeyText(item, keyText));
    }
}

int HeldModifiers() {
    return (GetKeyState(VK_SHIFT) < 0 ? kWithShift : 0) | (GetKeyState(VK_CONTROL) < 0 ? kWithCtrl : 0);
}

// Under a dialog or a message box a command would pull things away from the one that is running.
bool MayRunNow(int id) {
    return IsWindowEnabled(MainWindow()) || (id >= IDM_HELP_VURL && id <= IDM_HELP_TARGET);
}

}  // namespace

void LoadKeyBindings() {
    bindings.Read(UserConfig());
    UpdateMenuKeyTexts(KeyBindingTable{});
}

void SaveKeyBindings(Profile& config) {
    bindings.Write(config);
}

void DoFunctionKey(WPARAM virtualKey) {
    if (virtualKey < VK_F1 || virtualKey > VK_F12) return;
    const int key = static_cast<int>(virtualKey - VK_F1);
    if (openDialog) {
        openDialog->ChooseKey(key);
    } else if (const int id = bindings[{key, HeldModifiers()}]; id && MayRunNow(id)) {
        // An open menu is left first; F10 has just entered the menu bar.
        EndMenu();
        PostMessageA(MainWindow(), WM_COMMAND, id, 0);
    }
}

void KeyBindingDialog() {
    KeyDialog dialog{bindings};
    openDialog = &dialog;
    const ScopeExit closed{[] { openDialog = nullptr; }};
    if (dialog.RunModal()) UpdateMenuKeyTexts(std::exchange(bindings, dialog.Table()));
}

}  // namespace vurl
