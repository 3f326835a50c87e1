#pragma once

#include <string>
#include <string_view>

#include "base/profile.h"

namespace vurl {

// The default command lines of the tool definitions profile.
struct DefaultCommands {
    std::string compiler;
    std::string assembler;
    std::string qobj;
    std::string qprd;
    std::string qlabs;
    std::string qhex;
    std::string debugger;  // the only one that may be missing

    std::string_view complaint;  // about the first command that is missing; empty when none is
};

DefaultCommands ReadDefaultCommands(const Profile& profile);

}  // namespace vurl
