// The pane at the left of the frame, with its three trees. It exists only while a project is open.
#pragma once

#include "project/browser/project_tree.h"

namespace vurl {

// In the order of the tabs.
enum class ProjectView { Files, Data, Tools };

// Ends the process when the trees' class cannot be had.
void RegisterTreeClass();

// Builds the pane for the open project, unless it is there already.
void CreateProjectBrowser();
// The pane points into the project's records: destroy it before they go.
void DestroyProjectPane();
void ToggleProjectPane();

ProjectTree FileViewTree();
ProjectTree DataViewTree();
ProjectTree ToolsTree();

}  // namespace vurl
