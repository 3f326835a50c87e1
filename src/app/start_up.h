#pragma once

#include <string>

#include "frame/host.h"

namespace vurl {

// VurlWinMain's arguments: those that are kept, and those that only start-up needs.
struct HostArguments {
    HostSettings settings;
    bool firstInstance = true;
    std::string commandLine;
    std::string targetSuffixes;
    std::string targetDll;
    bool misraInstalled = false;
};

// Everything before the message loop. After a failure nothing is undone: the host ends the process.
[[nodiscard]] bool StartUp(const HostArguments& arguments);
void ShutDown();

}  // namespace vurl
