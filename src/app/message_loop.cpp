/*
 * Passes each message of the thread through one turn: accelerators first, then normal dispatch,
 * then a toolbar update. The loop guards every turn separately, and HandleMessage is also
 * connected to the messages that arrive during an external command.
 */
#include "app/message_loop.h"

#include "app/toolbar_state.h"
#include "base/win/guard.h"
#include "frame/host.h"
#include "frame/main_window.h"

namespace vurl {
namespace {

bool TranslateCommandKey(MSG& message) {
    // Loaded at the first message and kept for the later ones.
    static const HACCEL accelerators = LoadAcceleratorsA(AppInstance(), "VURLACCEL");
    return TranslateAcceleratorA(MainWindow(), accelerators, &message);
}

}  // namespace

int RunMessageLoop() {
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) Guard([&] { HandleMessage(message); });
    return static_cast<int>(message.wParam);
}

void HandleMessage(MSG& message) {
    if (!TranslateCommandKey(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    UpdateToolbar();
}

}  // namespace vurl
