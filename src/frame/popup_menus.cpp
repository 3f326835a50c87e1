/*
 * Keeps popup menus loaded from the resources in a map by resource name. LoadPopupMenus fills it
 * ahead of time for the names listed; PopupMenu loads any other name when it is first asked for.
 */
#include "frame/popup_menus.h"

#include <map>
#include <string>

#include "base/win/handles.h"
#include "frame/host.h"

namespace vurl {
namespace {

constexpr const char* kPopupNames[] = {
    "EDITPOPUP",     "DOCPOPUP",     "DOCFILEPOPUP", "FILEPOPUP",     "NOFILEPOPUP",  "OBJFILEPOPUP",
    "EXECFILEPOPUP", "GROUPPOPUP",   "LINKPOPUP",    "STOOLPOPUP",    "TOOLPOPUP",    "VARPOPUP",
    "PVARPOPUP",     "PFUNCPOPUP",   "FUNCPOPUP",    "FILELISTPOPUP", "HDRLISTPOPUP", "LIBLISTPOPUP",
    "HDRFILEPOPUP",  "LIBFILEPOPUP", "LIBRARYPOPUP", "PROJFILEPOPUP", "PROJPOPUP",    "PFOLDERPOPUP",
    "PROJDIRPOPUP",  "LSTDIRPOPUP",  "OBJDIRPOPUP",  "PATHSPOPUP",    "OBJSPOPUP",    "TABPOPUP",
};

// Owns the loaded menus, and the popups inside them, so a caller must not destroy what PopupMenu
// returns.
std::map<std::string, UniqueMenu> menus;

}  // namespace

void LoadPopupMenus() {
    for (const char* name : kPopupNames) PopupMenu(name);
}

HMENU PopupMenu(const char* resource) {
    // A new name gets an empty entry. When loading fails the entry stays empty, and the next call
    // tries again.
    UniqueMenu& menu = menus[resource];
    if (!menu) menu.reset(LoadMenuA(AppInstance(), resource));
    // LoadMenuA yields a bar, which cannot itself be shown as a popup; its first submenu can.
    return GetSubMenu(menu.get(), 0);
}

}  // namespace vurl
