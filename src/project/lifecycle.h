// Opening, making, saving and closing the project. A command that is cancelled, or that fails,
// leaves the open project as it was.
#pragma once

#include <string_view>

#include "base/callback.h"
#include "project/model/project.h"

namespace vurl {

// A project, loaded or new, has become the open one.
inline Callback<void()> onProjectOpened;
inline Callback<void()> onProjectClosed;

// False, after a warning, while there is no project.
[[nodiscard]] bool NeedProject();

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
