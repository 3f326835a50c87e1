// The plug-ins that understand an external command's output (vurl/parser.h).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "base/win/handles.h"

namespace vurl {

struct ParserPlugin {
    std::string displayName;
    std::string fileName;
};

void ScanParserDlls();
// In the reverse of their folder's order.
const std::vector<ParserPlugin>& ParserPluginList();
// Empty when no plug-in has that name.
std::string_view ParserFileName(std::string_view displayName);

// These use the current project's plug-in, and do nothing when it has none or does not parse errors.
// The first hands back the library, which must outlive the pane.
[[nodiscard]] UniqueModule SetParserLexer(HWND pane);
void ShowParsedError(const std::string& line);

}  // namespace vurl
