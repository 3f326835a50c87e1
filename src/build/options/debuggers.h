// The current project's two debuggers, in the slots 0 and 1.
#pragma once

#include <windows.h>

#include <string_view>

namespace vurl {

// Asks for the slot's program.
void SetDebugger(size_t slot);
void EditDebuggerOptions(HWND owner, size_t slot);

// On the project's output file. Does nothing for a slot without a program.
void StartDebugger(size_t slot);
// Starts the first debugger on any executable.
void DebugFile(std::string_view path);

}  // namespace vurl
