// The toolchain's C libraries, as the tool definitions profile lists them. A library line is a file
// name, then a blank and a description.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/profile.h"
#include "base/text.h"

namespace vurl {

struct LibraryModel {
    std::string name;
    StringList lines;
};

struct LibraryDefinitions {
    std::vector<LibraryModel> models;
    StringList defaults;  // lines; start-up fails when there are none

    std::vector<std::string_view> complaints;  // about what the profile lacks
};

LibraryDefinitions ReadLibDefinitions(const Profile& profile);

// What a link file takes of a library line.
std::string_view LibraryFileName(std::string_view line);

}  // namespace vurl
