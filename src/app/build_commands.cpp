// The commands that build, and those that walk through the errors.

#include "app/commands.h"
#include "build/engine.h"
#include "build/error_window.h"
#include "editor/edit_tabs.h"
#include "frame/message_boxes.h"
#include "resources/commands.h"

namespace vurl {
namespace {

// Asks for the active editor at the moment of the command, so the file compiled is the one in
// front; with no editor open the user gets a message instead.
void CompileActiveEdit() {
    if (EditRecord* edit = GetActiveEdit()) {
        CompileEditFile(*edit);
    } else {
        VurlError("No File to Compile");
    }
}

}  // namespace

// The result tells whether the id belongs here, not whether the command succeeded: compiling
// without an open editor still returns true. The default case must return false, so that the
// dispatcher goes on to the next handler.
bool BuildCommand(int id) {
    switch (id) {
        case IDM_COMPILE:
        case IDM_COMPILE_ALIAS:
        // All three ids do the same thing.
        case IDM_COMPILE_FILE: CompileActiveEdit(); break;
        case IDM_MAKE: BuildProject(BuildMode::Make); break;
        case IDM_BUILD: BuildProject(BuildMode::Build); break;
        case IDM_REBUILD_ALL: RebuildProject(); break;
        case IDM_LINK: LinkProject(); break;
        case IDM_SHOW_OUTPUT_PANE: ShowErrorPane(); break;
        case IDM_FIRST_ERROR: ErrorNavigate(ErrorMove::First); break;
        case IDM_LAST_ERROR: ErrorNavigate(ErrorMove::Last); break;
        case IDM_NEXT_ERROR: ErrorNavigate(ErrorMove::NextError); break;
        case IDM_PREVIOUS_ERROR: ErrorNavigate(ErrorMove::PreviousError); break;
        case IDM_NEXT_WARNING: ErrorNavigate(ErrorMove::NextWarning); break;
        case IDM_PREVIOUS_WARNING: ErrorNavigate(ErrorMove::PreviousWarning); break;
        default: return false;
    }
    return true;
}

}  // namespace vurl
