/*
 * Rebuilds the group files of the current project: the old .grp files are deleted first, then each
 * group's text is composed and written.
 */
#include "build/group_files.h"

#include <algorithm>

#include "base/paths.h"
#include "base/time_text.h"
#include "base/win/files.h"
#include "build/group_file_text.h"
#include "frame/message_boxes.h"
#include "frame/status_bar.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

bool WriteGroupFile(const ProjectGroup* group) {
    const std::string path = GroupFileName(*group);
    const std::string text = GroupFileText(*group, CurrentProject().name, CurrentTimeText());
    if (MakeDirectoryPath(kGroupsFolder) && SafeWriteTextFile(path, text)) return true;
    VurlMultError("Can't Create Group file for Group: ", group->name, " Coammand ", path);
    return false;
}

}  // namespace

bool BuildGroupFiles() {
    const ScopedStatus status{LeftStatus, "  Building Group Files ... "};
    for (const DirectoryEntry& entry : ListDirectory(kGroupsFolder, "*.grp")) {
        RemoveFile(JoinPath(kGroupsFolder, entry.name));
    }
    // all_of stops at the first group that fails, so the user gets one message and the groups
    // after it are not written. Without groups the result is true.
    return std::ranges::all_of(AllGroups(CurrentProject()), WriteGroupFile);
}

}  // namespace vurl
