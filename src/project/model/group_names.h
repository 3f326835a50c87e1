#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "project/model/project.h"

namespace vurl {

// Windows takes these for devices, whatever follows the first point of a file's name.
bool IsDeviceName(std::string_view name);

// Why a group of the project cannot have that name, in words for the user; nothing when it can.
std::optional<std::string> GroupNameComplaint(const ProjectRecord& project, const ProjectGroup& group,
                                              std::string_view name);

// "Outer\Inner": the group and its ancestors, as the user sees them in the tree.
std::string GroupPath(const ProjectGroup& group);

// The project file keeps the sub-groups of a group under the names of its ancestors and its own,
// run together: Inner within Outer, and OuterInner, would share them. Two such groups can stand
// side by side while one of them has no sub-groups; a file from elsewhere can hold worse.
// The other group, with sub-groups of its own, whose list the group's sub-groups would go to.
const ProjectGroup* SharesSubGroupList(const ProjectRecord& project, const ProjectGroup& group);
// Read into the first of them.
std::string SharedListComplaint(const ProjectGroup& first, const ProjectGroup& second);
std::string NewSubGroupComplaint(const ProjectGroup& parent, const ProjectGroup& other);

}  // namespace vurl
