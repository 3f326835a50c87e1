#include "devkit/host/host.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>

#include "base/paths.h"
#include "base/win/files.h"
#include "base/win/handles.h"
#include "vurl/entry.h"

namespace vurl {
namespace {

constexpr size_t kLongestEnvironmentValue = 32767;

// With each %NAME% replaced by that environment variable.
std::string Expanded(const std::string& text) {
    std::string result(kLongestEnvironmentValue, '\0');
    ExpandEnvironmentStringsA(text.c_str(), result.data(), kLongestEnvironmentValue);
    result.resize(std::strlen(result.data()));
    return result;
}

// The kernel starts tools and loads libraries by their bare names.
void PutOnSearchPaths(const std::string& directory) {
    SetEnvironmentVariableA("PATH", (directory + Expanded(";%PATH%")).c_str());
    SetDllDirectoryA(directory.c_str());
}

}  // namespace

int RunHost(const std::string& installDirectory, const char* commandLine) {
    PutOnSearchPaths(installDirectory);
    const std::string libraryPath = installDirectory + "vurldll.dll";
    const HMODULE library = LoadLibraryA(libraryPath.c_str());
    const auto entry = library ? FindExport<decltype(&VurlWinMain)>(library, "VurlWinMain") : nullptr;
    if (!entry) {
        MessageBoxA(nullptr, ("Cannot load " + libraryPath).c_str(), "Vurl", MB_ICONERROR);
        return EXIT_FAILURE;
    }

    const Profile profile = LoadProfile(installDirectory + "vurl.ini");
    const auto setting = [&](std::string_view key) { return profile.Read("Host", key); };

    const std::string userConfig = FullPath(installDirectory, Expanded(setting("UserConfig")));
    static_cast<void>(MakeDirectoryPath(DirectoryPart(userConfig)));  // Save Config reports a failure
    const std::string targetHelp = setting("TargetHelp");

    return entry(library, library, nullptr, nullptr, commandLine, SW_SHOW, nullptr, nullptr,
                 setting("Title").c_str(), userConfig.c_str(), setting("LinkerConfig").c_str(),
                 setting("ToolProfile").c_str(), setting("CompilerOptions").c_str(),
                 setting("AssemblerOptions").c_str(), targetHelp.empty() ? nullptr : targetHelp.c_str(),
                 setting("TargetSuffixes").c_str(), setting("ChipList").c_str(), setting("TargetDll").c_str(),
                 profile.ReadFlag("Host", "PagedData"), profile.ReadInt("Host", "LinkerBankSize"),
                 profile.ReadFlag("Host", "MisraChecker"));
}

}  // namespace vurl
