// What the host told VurlWinMain about the installation.
#pragma once

#include <windows.h>

#include <string>

namespace vurl {

constexpr char kVersionText[] = "V9.1.7 ";
constexpr char kDateText[] = "02-MAY-2016";

struct HostSettings {
    HINSTANCE instance = nullptr;
    std::string installDirectory;
    std::string title;
    std::string userConfigFile;
    std::string linkerConfigFile;
    std::string toolProfileFile;
    std::string compilerOptionsFile;
    std::string asmOptionsFile;
    std::string targetHelpFile;
    std::string chipListFile;
    bool targetPagedData = false;
    int linkerBankSize = 0;
};

void KeepHostSettings(HostSettings settings);

// The module that holds the resources.
HINSTANCE AppInstance();
const std::string& AppTitle();
// With its trailing '\'.
const std::string& InstallDirectory();
// A full path.
const std::string& UserConfigFile();

// These are relative to the install directory. There may be no target help file.
const std::string& LinkerConfigFile();
const std::string& ToolProfileFile();
const std::string& CompilerOptionsFile();
const std::string& AsmOptionsFile();
const std::string& TargetHelpFile();
const std::string& ChipListFile();

bool TargetPagedData();
// 0 when the target has no banks.
int LinkerBankSize();

}  // namespace vurl
