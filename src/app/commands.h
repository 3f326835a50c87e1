// The one dispatch of menu, toolbar and accelerator commands.
#pragma once

#include <windows.h>

#include <string_view>

#include "editor/edit_record.h"

namespace vurl {

// Runs a WM_COMMAND of the main window; false when no handler knows it.
bool DispatchCommand(WPARAM wParam, LPARAM lParam);

// Each area's commands are in a file of their own. A handler returns false for another's command.
using CommandHandler = bool (*)(int id);

bool ProjectBrowserCommand(int id);
bool BuildCommand(int id);
bool FrameCommand(int id);
bool EditorCommand(int id);
bool LinkFileCommand(int id);
bool PluginCommand(int id);
bool ProjectCommand(int id);
bool RunToolCommand(int id);
bool SearchCommand(int id);
bool SetupToolCommand(int id);

// For a command that needs an editor: without one it complains and gives null.
EditRecord* ActiveEditOr(std::string_view complaint);

// Writes all of the user's settings.
[[nodiscard]] bool SaveUserConfig();

}  // namespace vurl
