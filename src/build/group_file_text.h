// The files through which a link command file takes in the objects of a group.
#pragma once

#include <string>
#include <string_view>

#include "project/model/group_names.h"
#include "project/model/project.h"

namespace vurl {

std::string GroupFileText(const ProjectGroup& group, std::string_view projectName, std::string_view timeText);

}  // namespace vurl
