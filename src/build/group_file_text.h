// The files through which a link command file takes in the objects of a group.
#pragma once

#include <string>
#include <string_view>

#include "project/model/project.h"

namespace vurl {

// Named after the group and its ancestors. It lies in kGroupsFolder whatever their names hold.
std::string GroupFileName(const ProjectGroup& group);

std::string GroupFileText(const ProjectGroup& group, std::string_view projectName, std::string_view timeText);

}  // namespace vurl
