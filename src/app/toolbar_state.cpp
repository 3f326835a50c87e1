#include "app/toolbar_state.h"

#include "frame/toolbar.h"
#include "project/model/current_project.h"
#include "resources/commands.h"

namespace vurl {

void UpdateToolbar() {
    for (const int id : {IDM_BUILD, IDM_REBUILD_ALL}) EnableButton(id, IsProjectOpen());
    EnableRunToolButtons();
}

}  // namespace vurl
