// Starting a program that the user works with and Vurl does not wait for.
#pragma once

#include <windows.h>

namespace vurl {

// WinExec's results below this one are errors.
constexpr UINT kExecStarted = 32;

void ShowExecError(UINT code);

void OpenCommandShell();

}  // namespace vurl
