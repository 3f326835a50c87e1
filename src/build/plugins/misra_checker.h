// The separately installed MISRA C checker (vurl/misra.h). Without it, all of this does nothing.
#pragma once

#include <string>
#include <string_view>

namespace vurl {

// Adds the MISRA menu: the checker's, or a gray one when there is no checker to load.
void LoadMisraChecker();
void AddGrayMisraMenu();
bool MisraAvailable();

// Runs a command of the main window that lies in the checker's range.
void MisraCommand(int id);

void MisraOptions();
// First offers to save the file's editor.
void MisraCheckFile(std::string_view path);
void MisraCheckProject(bool separately);
void MisraProjectLoaded(const std::string& path);
void MisraProjectSaved(const std::string& path);
// The menu items that need a project.
void EnableMisraItems(bool enabled);

}  // namespace vurl
