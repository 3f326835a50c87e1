// What the insert commands offer of a project, and the lines that they make of it.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "project/model/project.h"

namespace vurl {

// The objects of all files, excluded ones too: the top-level files first.
StringList ProjectObjectNames(const ProjectRecord& project);
// Every group, a sub-group as "parent.name".
StringList ListGroupNames(const ProjectRecord& project);

// One line for each entry, ended by a line feed.
std::string ObjectLines(const StringList& names);
std::string GroupLines(const ProjectRecord& project, const StringList& groupNames);
// For lines of the library definitions.
std::string LibraryLines(const StringList& definitions);

}  // namespace vurl
