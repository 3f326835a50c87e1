// The Help menu's way to the maker's site.
#pragma once

namespace vurl {

// Only when the system has a web browser.
void AddWebSiteItem();
void OpenWebSite();

}  // namespace vurl
