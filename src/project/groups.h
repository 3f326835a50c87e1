// Making, naming and removing the groups of the open project.
#pragma once

#include <string_view>

#include "project/model/project.h"

namespace vurl {

// The group of a target's vector file, which the user can neither rename nor remove.
bool IsImplicitGroup(const ProjectGroup& group);
// The vector file in that group: the link template names its object.
bool IsImplicitFile(const ProjectFile& file);

// A group without a name yet, under a group or for null at the top level. Its label is edited at once.
void NewGroup(ProjectGroup* parent);
// Starts the editing of its label.
void RenameGroup(ProjectGroup& group);
// Gives the group the name that was typed, and new items in the sorted place. For a name that it
// cannot have, tells the user why and returns false: the label is then to be edited again.
[[nodiscard]] bool SetGroupName(ProjectGroup& group, std::string_view name);

// With its sub-groups and all their files. The records are gone afterwards.
void RemoveGroup(ProjectGroup& group);
// Also removes the implicit group.
void RemoveGroupQuiet(ProjectGroup& group);

}  // namespace vurl
