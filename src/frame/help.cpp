#include "frame/help.h"

#include <htmlhelp.h>

#include "base/win/files.h"
#include "base/win/handles.h"
#include "frame/host.h"

namespace vurl {

void ShowHtmlHelp(HWND owner, const std::string& file, std::optional<DWORD> context) {
    // The viewer's windows outlive the call, so its library stays loaded.
    static const auto htmlHelp = FindExport<decltype(&HtmlHelpA)>(LoadLibraryA("hhctrl.ocx"), "HtmlHelpA");
    const ScopedDirectory inInstallation{InstallDirectory()};
    // A missing file is the help system's to report.
    if (htmlHelp)
        htmlHelp(owner, file.c_str(), context ? HH_HELP_CONTEXT : HH_DISPLAY_TOPIC, context.value_or(0));
}

void ShowWinHelp(HWND owner, const std::string& file, UINT command, DWORD context) {
    if (file.empty()) return;
    const ScopedDirectory inInstallation{InstallDirectory()};
    WinHelpA(owner, file.c_str(), command, context);
}

}  // namespace vurl
