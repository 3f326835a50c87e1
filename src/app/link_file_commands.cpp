// Setup Tools/Linker's command file items, and the context menu of a link file editor.

#include "build/linkfile/link_file_commands.h"

#include "app/commands.h"
#include "build/linkfile/insert_commands.h"
#include "editor/edit_tabs.h"
#include "resources/commands.h"

namespace vurl {

bool LinkFileCommand(int id) {
    switch (id) {
        case IDM_CREATE_LINK_FILE: NewLinkFileFromChip(); break;
        case IDM_EDIT_LINK_FILE: OpenLinkFile(); break;
        default: return LkfPopupCommand(GetActiveEdit(), id);
    }
    return true;
}

}  // namespace vurl
