// Putting sources, headers and libraries into the open project, and taking them out. Each
// operation marks the project modified and keeps the File View in step. No file is added twice.
#pragma once

#include <windows.h>

#include <string_view>

#include "project/model/project.h"

namespace vurl {

// These ask the user for the files.
void AddFilesToProject(HWND owner);
void AddFilesToGroup(HWND owner, ProjectGroup& group);
void AddHeadersToProject(HWND owner);
void AddLibrariesToProject(HWND owner);

// Answers WM_DROPFILES, whose wParam it takes.
void DropFilesOnProject(WPARAM drop);

// For the path of an editor.
void AddEditToProject(std::string_view path);
void RemoveEditFromProject(std::string_view path);

// The record is gone afterwards.
void RemoveProjectFile(ProjectFile& file);
void RemoveProjectHeader(ProjectListNode& header);
void RemoveProjectLibrary(ProjectListNode& library);

}  // namespace vurl
