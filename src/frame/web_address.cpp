/*
 * Picks the site's address by country and builds the command line that opens it in the registered
 * browser.
 */
#include "frame/web_address.h"

#include "base/text.h"

namespace vurl {
namespace {

// Telephone country codes, as the system gives them.
constexpr int kFrance = 33, kSweden = 46, kGermany = 49;

}  // namespace

std::string_view WebAddress(int country) {
    switch (country) {
        case kFrance: return VURL_WEB_FRANCE;
        case kSweden: return VURL_WEB_SWEDEN;
        case kGermany: return VURL_WEB_GERMANY;
        default: return VURL_WEB_INTERNATIONAL;
    }
}

std::string BrowserCommand(std::string_view registered, std::string_view address) {
    registered = Trim(registered);
    size_t end = registered.size();
    bool quoted = false;
    // Finds the last space outside quotes. For "C:\My Apps\b.exe" -url "%1" that is the one before
    // "%1", so -url stays; with no such space the whole command is kept.
    for (size_t at = 0; at < registered.size(); ++at) {
        if (registered[at] == '"') quoted = !quoted;
        if (registered[at] == ' ' && !quoted) end = at;
    }
    return CatStrings(registered.substr(0, end), ' ', address);
}

}  // namespace vurl
