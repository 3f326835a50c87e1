// The main window's commands for the project pane.

#include "app/commands.h"
#include "project/browser/project_pane.h"
#include "project/file_status.h"
#include "resources/commands.h"

namespace vurl {

bool ProjectBrowserCommand(int id) {
    switch (id) {
        case IDM_PROJECT_VIEW: ToggleProjectPane(); break;
        case IDM_BROWSE_PROJECT:
        case IDM_BROWSE_PROJECT_ALIAS: CreateProjectBrowser(); break;
        case IDM_REFRESH_FILE_STATES: RefreshProjectStatus(); break;
        default: return false;
    }
    return true;
}

}  // namespace vurl
