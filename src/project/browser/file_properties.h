// The read-only property sheets of a file. A relative path is taken from the project directory.
#pragma once

#include <windows.h>

#include <string_view>

#include "base/callback.h"
#include "editor/edit_record.h"
#include "project/model/project.h"

namespace vurl {

// The Options button of a source file's sheet; the window is to own the option sheet.
inline Callback<void(HWND, ProjectFile&)> onEditFileOptions;

void ShowFileProperties(ProjectFile& file);
// For a header or a library of the project.
void ShowNodeProperties(const ProjectListNode& node);
// For the library that the project builds.
void ShowLibraryProperties(std::string_view path);
void ShowEditProperties(const EditRecord& edit);
// For a listed file: a plain dialog.
void ShowPathProperties(HWND owner, std::string_view path);

}  // namespace vurl
