#include "app/toolbar_state.h"

#include "build/plugins/misra_checker.h"
#include "editor/edit_commands.h"
#include "editor/edit_tabs.h"
#include "frame/toolbar.h"
#include "project/model/current_project.h"
#include "resources/commands.h"

namespace vurl {

// The run-tool and error buttons are set where what they follow changes.
void UpdateToolbar() {
    const EditRecord* edit = GetActiveEdit();
    for (const int id : {IDM_SAVE, IDM_SAVE_ALL, IDM_PRINT, IDM_COMPILE}) EnableButton(id, edit != nullptr);
    for (const int id : {IDM_CUT, IDM_COPY, IDM_PASTE, IDM_UNDO, IDM_REDO, IDM_SEARCH, IDM_SEARCH_NEXT,
                         IDM_SEARCH_PREVIOUS}) {
        EnableButton(id, IsEditCommandEnabled(edit, id));
    }
    for (const int id : {IDM_BUILD, IDM_REBUILD_ALL}) EnableButton(id, IsProjectOpen());
    if (MisraAvailable()) EnableButton(IDM_MISRA_CHECK_PROJECT, IsProjectOpen());
}

}  // namespace vurl
