#include "frame/host.h"

#include <utility>

namespace vurl {
namespace {

HostSettings host;

}  // namespace

void KeepHostSettings(HostSettings settings) {
    host = std::move(settings);
}

HINSTANCE AppInstance() {
    return host.instance;
}

const std::string& AppTitle() {
    return host.title;
}

const std::string& InstallDirectory() {
    return host.installDirectory;
}

const std::string& UserConfigFile() {
    return host.userConfigFile;
}

const std::string& LinkerConfigFile() {
    return host.linkerConfigFile;
}

const std::string& ToolProfileFile() {
    return host.toolProfileFile;
}

const std::string& CompilerOptionsFile() {
    return host.compilerOptionsFile;
}

const std::string& AsmOptionsFile() {
    return host.asmOptionsFile;
}

const std::string& TargetHelpFile() {
    return host.targetHelpFile;
}

const std::string& ChipListFile() {
    return host.chipListFile;
}

bool TargetPagedData() {
    return host.targetPagedData;
}

int LinkerBankSize() {
    return host.linkerBankSize;
}

}  // namespace vurl
