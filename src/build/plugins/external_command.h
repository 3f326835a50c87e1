// The project's external command, and the User Command pane that shows its output.
#pragma once

#include <windows.h>

#include "base/callback.h"

namespace vurl {

// Does with a message what the main loop would.
inline Callback<void(MSG&)> onMessageDuringCommand;

// Returns when the command has ended; until then the whole interface stays usable. Closing the
// pane, as closing the project or the program does, ends the command.
void RunExternalCommand();

HWND CreateUserPane(HWND parent, const RECT& rect);
// Answers the pane's notifications.
void ParserShowError(const NMHDR& notification);

}  // namespace vurl
