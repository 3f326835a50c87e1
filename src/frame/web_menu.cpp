/*
 * Adds the Help menu item when the registry names a command for http links, and starts that
 * command on request. AddWebSiteItem has to run first, as it fills the command.
 */
#include "frame/web_menu.h"

#include <windows.h>

#include "base/text.h"
#include "base/win/process.h"
#include "frame/main_window.h"
#include "frame/web_address.h"
#include "resources/commands.h"

namespace vurl {
namespace {

std::string browserCommand;

bool FindWebBrowser() {
    char registered[1024];
    DWORD size = sizeof registered;
    // A command too long for the buffer fails here as well, and the menu then gets no item.
    const LSTATUS status = RegGetValueA(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", nullptr,
                                        RRF_RT_REG_SZ, nullptr, registered, &size);
    if (status != ERROR_SUCCESS || Trim(registered).empty()) return false;
    // Without a country setting the -1 leads to the international address.
    browserCommand = BrowserCommand(registered, WebAddress(GetProfileIntA("intl", "iCountry", -1)));
    return true;
}

}  // namespace

void AddWebSiteItem() {
    if (!FindWebBrowser()) return;
    AppendMenuA(MainMenu(BarMenu::Help), MF_SEPARATOR, 0, nullptr);
    AppendMenuA(MainMenu(BarMenu::Help), MF_STRING, IDM_WEB_SITE, "&WebSite");
}

void OpenWebSite() {
    if (!browserCommand.empty()) StartDetachedProcess(browserCommand);
}

}  // namespace vurl
