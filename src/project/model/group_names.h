#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
// run together: Inner within Outer, and OuterInner, would share them, and the first of the two that
// is read gets them all. Such groups can stand side by side only while neither has sub-groups; a
// file from elsewhere can hold worse.
// Another group that the group's sub-groups would be listed with, were it given one.
const ProjectGroup* SharesSubGroupList(const ProjectRecord& project, const ProjectGroup& group);
// Read into the first of them.
std::string SharedListComplaint(const ProjectGroup& first, const ProjectGroup& second);
std::string NewSubGroupComplaint(const ProjectGroup& parent, const ProjectGroup& other);

// The file through which the link takes in the group's objects, named after the group and its
// ancestors. It lies in kGroupsFolder whatever their names hold.
std::string GroupFileName(const ProjectGroup& group);
// The first two groups, in the order of the tree, whose group files are one file on Windows.
std::optional<std::pair<const ProjectGroup*, const ProjectGroup*>> SharedGroupFile(
    const ProjectRecord& project);
std::string SharedFileComplaint(const ProjectGroup& first, const ProjectGroup& second);

}  // namespace vurl
