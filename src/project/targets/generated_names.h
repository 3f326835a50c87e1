// The names of the files that are generated for a project with a target, in its directory.
#pragma once

#include <string>
#include <string_view>

#include "project/model/project.h"

namespace vurl {

// The suffixes of the two cached stages of the link template.
constexpr std::string_view kExtractedTemplate = ".tmp";
constexpr std::string_view kPreprocessedTemplate = ".p";

// These two keep the case of the project's base name.
std::string GetLinkFileName(const ProjectRecord& project);
std::string GetObjectListName(const ProjectRecord& project);
// These two are in lower case.
std::string GetVectorFileName(const ProjectRecord& project);
std::string GetLinkTempName(const ProjectRecord& project, std::string_view suffix);

// A link needs a command file in the settings, even when the automatic one is used.
void NameLinkFileIfUnset(ProjectRecord& project);

// Whether the path names the link file, or the object list, of a project with a target.
bool IsProjectLinkFile(const ProjectRecord& project, std::string_view path);
bool IsProjectOblFile(const ProjectRecord& project, std::string_view path);

}  // namespace vurl
