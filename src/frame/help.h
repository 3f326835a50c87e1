// The help files of the install directory.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace vurl {

// At a topic's context id, else at the file's first topic.
void ShowHtmlHelp(HWND owner, const std::string& file, std::optional<DWORD> context = std::nullopt);
void ShowWinHelp(HWND owner, const std::string& file, UINT command, DWORD context = 0);

}  // namespace vurl
