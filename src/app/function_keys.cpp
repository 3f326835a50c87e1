#include "app/function_keys.h"

#include "frame/main_window.h"

namespace vurl {
namespace {

// It sees the keys of dialogs and menus too, so no message filter is needed for those.
LRESULT CALLBACK KeyboardHookProc(int code, WPARAM key, LPARAM keyData) noexcept {
    if (code == HC_ACTION && key >= VK_F1 && key <= VK_F12 && (HIWORD(keyData) & KF_UP)) {
        PostMessageA(MainWindow(), FunctionKeyMessage, key, 0);
    }
    return CallNextHookEx(nullptr, code, key, keyData);
}

}  // namespace

void InstallFunctionKeyHook() {
    SetWindowsHookExA(WH_KEYBOARD, KeyboardHookProc, nullptr, GetCurrentThreadId());
}

}  // namespace vurl
