// Finding the application's windows, and saving their pictures.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vurl::test {

// The visible top-level windows of a process, front to back.
std::vector<HWND> TopWindows(DWORD processId);
// At any depth.
std::vector<HWND> ChildWindows(HWND parent);

bool IsDialog(HWND window);
// The front one, or null.
HWND FindMessageBox(DWORD processId);
// "caption: text"
std::string DescribeMessageBox(HWND box);

// What the screen shows of a rectangle, as a BMP file.
std::string CaptureScreen(const RECT& rect);

}  // namespace vurl::test
