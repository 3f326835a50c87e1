// The items of the main menu that follow the open project.
#pragma once

#include <string>
#include <string_view>

namespace vurl {

// Enables what needs a project while one is open, and grays it otherwise.
void EnableProjectItems();
// Add to Project and Remove From Project need an editor.
void EnableProjectFileItems();
// The two debuggers and the external command can run when the project names them.
void EnableProjectTools();

// The list is kept in the user configuration file.
void AddRecentProject(std::string_view path);
void RefreshRecentProjectsMenu();
// Lists them unless they are listed already.
void BuildRecentProjectsMenu();
// The path behind one of the menu's recent items.
std::string RecentProject(int id);

}  // namespace vurl
