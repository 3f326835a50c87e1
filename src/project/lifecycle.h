// Opening, making, saving and closing the project. A command that is cancelled, or that fails,
// leaves the open project as it was.
#pragma once

#include <string>
#include <string_view>

#include "base/callback.h"
#include "project/model/project.h"

namespace vurl {

// The checker keeps its own keys in the project file.
inline Callback<void(const std::string& path)> onProjectLoaded;
inline Callback<void(const std::string& path)> onProjectSaved;
// A project, loaded or new, has become the open one.
inline Callback<void()> onProjectOpened;
inline Callback<void()> onProjectClosed;
// The open project is about to be replaced by one from a file.
inline Callback<void()> onProjectLoading;

// Replaces the open project without a question. False when the load was aborted.
bool OpenProject(std::string_view path);

// False when the user gave up or the file could not be written.
bool SaveProject();
bool SaveProjectAs();

// These first offer to save a modified project.
void LoadProject();
void OpenRecentProject(int id);
void NewProject(ProjectKind kind);
void QuitProject();
// Before the main window closes; false keeps it.
[[nodiscard]] bool SaveProjectQuery();

}  // namespace vurl
