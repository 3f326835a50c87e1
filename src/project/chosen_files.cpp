/*
 * Turns chosen or stored file names into the forms that the project stores and compares.
 */
#include "project/chosen_files.h"

#include <utility>

#include "base/paths.h"
#include "base/win/common_dialogs.h"
#include "frame/options.h"
#include "project/model/current_project.h"

namespace vurl {

StringList AskFilesToAdd(HWND owner, FileFilters filters, std::string title) {
    StringList paths =
        AskFilesToOpen({.owner = owner, .title = std::move(title), .filters = std::move(filters)});
    for (std::string& path : paths) {
        // Made relative first, then lowered; the option skips just the first step.
        path = LowerCase(IsOn(Option::ForceAbsoluteNames) ? path : RelativeFilePath(path));
    }
    return paths;
}

// With C:\Work as project directory, "Src\A.c" and "c:\work\src\a.c" both give "c:\work\src\a.c".
std::string ComparablePath(std::string_view path) {
    return LowerCase(FullPath(CurrentProject().directory, path));
}

}  // namespace vurl
