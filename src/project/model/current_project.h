#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "project/model/project.h"

namespace vurl {

// The open project, or the default project while none is open.
ProjectRecord& CurrentProject();
// Holds the commands of the tool definitions profile. It is never saved or marked modified.
ProjectRecord& DefaultProject();
bool IsProjectOpen();

// Makes a project the open one (null: none) and hands back the one that was.
std::unique_ptr<ProjectRecord> SetCurrentProject(std::unique_ptr<ProjectRecord> project);

// As seen from the current project's directory.
std::string RelativeDirPath(std::string_view directory);
std::string RelativeFilePath(std::string_view path);

// Where the current project looks for an #include that opens with the delimiter, '"' or '<'.
std::string IncludeSearchList(char delimiter);

}  // namespace vurl
