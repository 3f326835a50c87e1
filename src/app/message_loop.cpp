#include "app/message_loop.h"

#include "app/toolbar_state.h"
#include "base/win/guard.h"
#include "frame/host.h"
#include "frame/main_window.h"
#include "project/browser/label_editing.h"
#include "resources/commands.h"

namespace vurl {
namespace {

// The File menu promises Ctrl+W, which has no accelerator id. Like an accelerator, it is not heard
// under a dialog or during a drag.
bool TranslateCloseKey(const MSG& message) {
    const auto isDown = [](int key) { return GetKeyState(key) < 0; };
    if (message.message != WM_KEYDOWN || message.wParam != 'W') return false;
    if (!isDown(VK_CONTROL) || isDown(VK_SHIFT) || isDown(VK_MENU)) return false;
    if (IsWindowEnabled(MainWindow()) && !GetCapture()) SendMessageA(MainWindow(), WM_COMMAND, IDM_CLOSE, 0);
    return true;
}

bool TranslateCommandKey(MSG& message) {
    static const HACCEL accelerators = LoadAcceleratorsA(AppInstance(), "VURLACCEL");
    return TranslateAcceleratorA(MainWindow(), accelerators, &message) || TranslateCloseKey(message);
}

}  // namespace

int RunMessageLoop() {
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) Guard([&] { HandleMessage(message); });
    return static_cast<int>(message.wParam);
}

void HandleMessage(MSG& message) {
    if (IsLabelEditBox(message.hwnd) || !TranslateCommandKey(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    UpdateToolbar();
}

}  // namespace vurl
