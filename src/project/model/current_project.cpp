/*
 * Holds the open project behind a pointer, with a default record to fall back on, so that
 * CurrentProject has a record to give even when nothing is open. The path and include helpers work
 * from whichever record is current.
 */
#include "project/model/current_project.h"

#include <utility>

#include "base/paths.h"
#include "build/tools/installed_tools.h"

namespace vurl {
namespace {

ProjectRecord defaultProject;
std::unique_ptr<ProjectRecord> openProject;

}  // namespace

ProjectRecord& CurrentProject() {
    return openProject ? *openProject : defaultProject;
}

ProjectRecord& DefaultProject() {
    return defaultProject;
}

bool IsProjectOpen() {
    return openProject != nullptr;
}

std::unique_ptr<ProjectRecord> SetCurrentProject(std::unique_ptr<ProjectRecord> project) {
    // A caller that drops the result destroys the previous project, and references taken from
    // CurrentProject with it.
    return std::exchange(openProject, std::move(project));
}

std::string RelativeDirPath(std::string_view directory) {
    return RelativeDirPath(CurrentProject().directory, directory);
}

std::string RelativeFilePath(std::string_view path) {
    return RelativeFilePath(CurrentProject().directory, path);
}

std::string IncludeSearchList(char delimiter) {
    return IncludeSearchList(delimiter, CurrentProject().includePath, CompilerIncludeDir());
}

}  // namespace vurl
