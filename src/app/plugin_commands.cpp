// The external command and the MISRA checker.

#include "app/commands.h"
#include "build/plugins/external_command.h"
#include "build/plugins/external_command_dialog.h"
#include "build/plugins/misra_checker.h"
#include "resources/commands.h"

namespace vurl {

bool PluginCommand(int id) {
    switch (id) {
        case IDM_SETUP_EXTERNAL_COMMAND: ExternalCommandDialog(); break;
        case IDM_EXTERNAL_COMMAND:
        case IDM_USER_COMMAND: RunExternalCommand(); break;
        default:
            // Both ends belong to the range. An id outside it is left to the other handlers, and
            // one inside goes on unchanged for MisraCommand to tell the items apart.
            if (id < IDM_MISRA_RANGE_FIRST || id > IDM_MISRA_RANGE_LAST) return false;
            MisraCommand(id);
    }
    return true;
}

}  // namespace vurl
