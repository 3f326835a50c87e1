// The open project and its file on the disk.
#pragma once

#include <string>

#include "base/callback.h"

namespace vurl {

// The open project is about to be replaced by one from a file.
inline Callback<void()> onProjectLoading;
// The checker keeps its own keys in the project file.
inline Callback<void(const std::string& path)> onProjectLoaded;
inline Callback<void(const std::string& path)> onProjectSaved;

// Makes the project at that full path the open one, as yet without a pane, and its directory the
// current one. When it cannot, it tells the user why and has changed nothing.
[[nodiscard]] bool ReadProjectFile(const std::string& path);

enum class ForeignKeys { Drop, Keep };

// After a failure, of which the user is told, the old file is as it was.
[[nodiscard]] bool WriteProjectFile(const std::string& path, ForeignKeys foreignKeys = ForeignKeys::Drop);

// In the current directory.
void MakeProjectFolders();
// Writes the link file and the object list of the open project, when its target makes them.
void GenerateAutomaticLinkFile();

}  // namespace vurl
