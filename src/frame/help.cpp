#include "frame/help.h"

#include <htmlhelp.h>

#include "base/win/files.h"
#include "base/win/handles.h"
#include "frame/host.h"
#include "frame/message_boxes.h"

namespace vurl {

void ShowHtmlHelp(HWND owner, const std::string& file, std::optional<DWORD> context) {
    // The viewer's windows outlive the call, so its library stays loaded.
    static const auto htmlHelp = FindExport<decltype(&HtmlHelpA)>(LoadLibraryA("hhctrl.ocx"), "HtmlHelpA");
    const ScopedDirectory inInstallation{InstallDirectory()};
    const bool shown = htmlHelp && htmlHelp(owner, file.c_str(), context ? HH_HELP_CONTEXT : HH_DISPLAY_TOPIC,
                                            context.value_or(0));
    // Unlike WinHelp, HTML Help says nothing about a file that it cannot open.
    if (!shown) VurlMultError("Can't Open file: ", InstallDirectory(), file);
}

void ShowWinHelp(HWND owner, const std::string& file, UINT command, DWORD context) {
    if (file.empty()) return;
    const ScopedDirectory inInstallation{InstallDirectory()};
    WinHelpA(owner, file.c_str(), command, context);
}

}  // namespace vurl
