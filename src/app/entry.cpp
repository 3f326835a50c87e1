/*
 * Takes the start-up call of the host program and runs the whole application inside it. The C
 * arguments are turned into one HostArguments value, with null texts made empty and integer flags
 * made bool. StartUp then builds the windows from it, the message loop runs until WM_QUIT, and
 * ShutDown releases what was set up. The result is the exit code that WM_QUIT carried.
 */
#include "vurl/entry.h"

#include "app/message_loop.h"
#include "app/start_up.h"
#include "base/win/files.h"
#include "base/win/guard.h"

namespace vurl {
namespace {

// When StartUp gives false, the message loop and ShutDown are both skipped and the result is 0.
int RunApplication(const HostArguments& arguments) {
    if (!StartUp(arguments)) return 0;
    const int result = RunMessageLoop();
    ShutDown();
    return result;
}

// Building a std::string from a null pointer is undefined, so a text the host leaves out becomes
// an empty one here.
std::string Text(const char* text) {
    return text ? text : "";
}

}  // namespace
}  // namespace vurl

int VurlWinMain(HINSTANCE resources, HMODULE installed, HINSTANCE previous, void*, const char* commandLine,
                int, void*, void*, const char* title, const char* userConfigFile,
                const char* linkerConfigFile, const char* toolProfileFile, const char* compilerOptionsFile,
                const char* asmOptionsFile, const char* targetHelpFile, const char* targetSuffixes,
                const char* chipListFile, const char* targetDll, int targetPagedData, int linkerBankSize,
                int misraInstalled) {
    using vurl::Text;
    // The arguments are converted inside the guarded call, so an exception from copying the texts
    // is met by Guard too and does not go straight to the host.
    return vurl::Guard([&] {
        // A null previous instance makes this the first one, and only then does CreateFrame
        // register the main window class.
        return vurl::RunApplication({.settings = {.instance = resources,
                                                  .installDirectory = vurl::ModuleDirectory(installed),
                                                  .title = Text(title),
                                                  .userConfigFile = Text(userConfigFile),
                                                  .linkerConfigFile = Text(linkerConfigFile),
                                                  .toolProfileFile = Text(toolProfileFile),
                                                  .compilerOptionsFile = Text(compilerOptionsFile),
                                                  .asmOptionsFile = Text(asmOptionsFile),
                                                  .targetHelpFile = Text(targetHelpFile),
                                                  .chipListFile = Text(chipListFile),
                                                  .targetPagedData = targetPagedData != 0,
                                                  .linkerBankSize = linkerBankSize},
                                     .firstInstance = previous == nullptr,
                                     .commandLine = Text(commandLine),
                                     .targetSuffixes = Text(targetSuffixes),
                                     .targetDll = Text(targetDll),
                                     .misraInstalled = misraInstalled != 0});
    });
}
