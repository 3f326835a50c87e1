// What the scenarios of the build share.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "tests/scenarios/driver/ide.h"

namespace vurl::test {

constexpr char kErrorFile[] = ".Vurl_Temp\\VURL.ERR";

// Writes an application that links "main.c" alone, with more sections of the caller's before its own,
// and installs trouble.exe. Returns the project file's path.
std::string WriteSmallProject(const Ide& ide, std::string_view sections = "");

// The lines of the build script after its header.
StringList ScriptCommands(const Ide& ide);
// The first word of each.
StringList ScriptPrograms(const Ide& ide);

// Waits until "trouble hang" has started its child, sees that Escape does not stop it, presses Cancel,
// answers the warning, and waits until that child has been ended too.
void CancelHangingTool(Ide& ide, std::string_view caption, std::string_view warning);

}  // namespace vurl::test
