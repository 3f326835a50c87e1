// The options of the compiler driver that the build and the project analysis share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"

namespace vurl {

constexpr std::string_view kIncludeListFile = ".Vurl_Temp\\paths.inc";

// The first word, which may be quoted, with the blank after it.
std::string_view ProgramPart(std::string_view commandLine);

// Between double quotes, with a trailing backslash doubled: a single one would escape the closing quote.
std::string QuotedDirectory(std::string_view directory);

// One option for each directory of the include path. A long path goes through the include list file,
// which WriteIncludeList (build/runner/include_list.h) must write before the command runs.
void AddIncludeOptions(std::string& command, std::string_view includePath);
// Nothing when the path is short enough to do without the file.
std::optional<std::string> IncludeListText(std::string_view includePath);

void AddDefineOptions(std::string& command, const StringList& defines);

}  // namespace vurl
