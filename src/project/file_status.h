// The modified mark of the open project, and the states of its files. Every operation shows its
// result in the File View.
#pragma once

#include <string_view>

#include "project/model/project.h"

namespace vurl {

// Sets or clears the open project's flag and the " *" of the title. Without a project it does nothing.
void SetProjectModified(bool modified = true);

// A marked file is rebuilt whatever the dates say. Groups are walked to any depth.
void MarkFile(ProjectFile& file);
void MarkGroup(ProjectGroup& group);
void MarkGroupOfType(ProjectGroup& group, BuildFileKind kind);
// Without the groups, only the top-level files.
void MarkProjectFiles(bool withGroups = true);
void MarkProjectFilesOfKind(BuildFileKind kind);

// Gives a file a new modification time, or tells the user why not.
void TouchFile(ProjectFile& file);
void TouchGroup(ProjectGroup& group);
// All of the project's, or without the groups only the top-level ones.
void TouchGroupFiles(bool withGroups = true);

void ToggleFileExcluded(ProjectFile& file);

// Looks again whether each file exists and whether it is out of date.
void RefreshProjectStatus();

// After an editor has written a file. One of the project is out of date now; for any other, such as
// a header, the sources that need a build because of it are marked.
void MarkSavedFileInProject(std::string_view path);
// Puts back the copy that was made when the file was opened for editing.
void RestoreBackup(ProjectFile& file);

// In the Windows shell; nothing happens when the project names no such directory.
void ExploreListingDir();
void ExploreObjectDir();

}  // namespace vurl
