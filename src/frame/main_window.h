// The frame: its window, its menu bar, and the layout of what is docked in it.
#pragma once

#include <windows.h>

#include <string_view>

namespace vurl {

constexpr char kMainWindowClass[] = "VURL";

[[nodiscard]] bool RegisterMainClass(WNDPROC procedure);
[[nodiscard]] bool CreateMainWindow();

HWND MainWindow();
// The application's title, followed by the text when there is one.
void SetMainTitle(std::string_view text);
// Runs a command as if its menu item had been chosen.
void SendCommand(int id);

// The menus of the bar, by position.
enum class BarMenu { File, Edit, Search, Project, Build, Customize, Window, Help };

HMENU MainMenu();
HMENU MainMenu(BarMenu menu);
// Puts the first popup of a module's menu resource at the end of the bar.
void AppendBarMenu(HINSTANCE module, const char* resource, const char* title);
void DisableMenuBar();
void EnableMenuBar();

void EnableCommand(HMENU menu, int id, bool enabled);
void CheckCommand(HMENU menu, int id, bool checked);
void SetCommandText(HMENU menu, int id, std::string_view text);

enum class Dock { Toolbar, StatusBar, ProjectPane, EditHost, OutputPane };

// Tells the layout of a child window, or with null that it is gone, and lays the frame out.
void SetDockedWindow(Dock dock, HWND window);
HWND DockedWindow(Dock dock);
// The client area between the toolbar and the status bar.
RECT WorkArea();
// What the project pane leaves of it.
RECT EditArea();
// The project pane keeps its width and the output pane its height; the editors get the rest.
void LayoutMainWindow();

}  // namespace vurl
