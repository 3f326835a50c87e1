// The dialogs that choose a directory or edit a search path. Each gives nothing when it is cancelled.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/callback.h"
#include "base/win/controls.h"
#include "frame/main_window.h"

namespace vurl {

// A relative path is shown under the project directory. The result is empty or a directory, which
// the dialog has offered to create.
std::optional<std::string> EditDirectory(std::string_view caption, std::string_view path);
// The result is joined with ';'.
std::optional<std::string> EditPathList(std::string_view caption, std::string_view list,
                                        HWND owner = MainWindow());

std::optional<std::string> BrowseForDirectory(HWND owner, std::string_view initialPath,
                                              std::string_view title);
// The chosen directory becomes the text of a dialog's control.
void BrowseForPathControl(Control control);

// Asks for a directory and makes it the current one; false when none has become that.
bool SetWorkingDirectory();
inline Callback<void(const std::string& directory)> onWorkingDirectorySet;

}  // namespace vurl
