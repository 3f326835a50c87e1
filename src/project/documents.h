// The documents of the open project, of a group and of a file.
#pragma once

#include <windows.h>

#include <string_view>

#include "project/model/project.h"

namespace vurl {

// These ask the user for the files.
void AddDocToProject(HWND owner);
void AddDocToGroup(HWND owner, ProjectGroup& group);
void AddDocToFile(HWND owner, ProjectFile& file);

// The path as it is stored, which is the label of its item.
void RemoveDocItem(ProjectScope& scope, std::string_view path);

}  // namespace vurl
