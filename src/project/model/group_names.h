#pragma once

#include <optional>
#include <string_view>

#include "project/model/project.h"

namespace vurl {

// Windows takes these for devices, whatever follows the first point of a file's name.
bool IsDeviceName(std::string_view name);

// Why a group of the project cannot have that name, in words for the user; nothing when it can.
std::optional<std::string_view> GroupNameComplaint(const ProjectRecord& project, const ProjectGroup& group,
                                                   std::string_view name);

}  // namespace vurl
