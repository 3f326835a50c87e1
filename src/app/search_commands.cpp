// The searches that go beyond one editor.

#include "app/commands.h"
#include "resources/commands.h"
#include "search/searches.h"

namespace vurl {

bool SearchCommand(int id) {
    switch (id) {
        case IDM_SEARCH_PROJECT:
        case IDM_SEARCH_PROJECT_ALIAS: FindInProjectFiles(); break;
        case IDM_FILE_GREP: FileGrepCommand(); break;
        case IDM_FILE_FIND: FileFindCommand(); break;
        default: return false;
    }
    return true;
}

}  // namespace vurl
