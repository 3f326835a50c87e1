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
        case IDM_LKF_FILE_NAME:
        case IDM_LKF_ALL_FILES:
        case IDM_LKF_PROJECT_FILES:
        case IDM_LKF_COMPILER_LIBS:
        case IDM_LKF_DEFAULT_LIBS:
        case IDM_LKF_SEGMENT:
        case IDM_LKF_SYMBOL:
        case IDM_LKF_PROJECT_LIBS:
        case IDM_LKF_GROUPS: LkfPopupCommand(GetActiveEdit(), id); break;
        default: return false;
    }
    return true;
}

}  // namespace vurl
