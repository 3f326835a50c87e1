/*
 * Composes the text of one group's file: a comment head, the quoted object names of the group's
 * own files, then one +inc line for each direct child, naming that child's file.
 */
#include "build/group_file_text.h"

#include "base/paths.h"

namespace vurl {

std::string GroupFileText(const ProjectGroup& group, std::string_view projectName,
                          std::string_view timeText) {
    std::string text = CatStrings("#\tGroup File Created by VURL \n", "#\tProject: ", projectName, "\n#\t",
                                  timeText, "\n#\n");
    for (const ProjectFile& file : group.files) text += Quoted(ObjectName(file.path)) + '\n';
    for (const ProjectGroup& child : group.groups) text += "+inc " + Quoted(GroupFileName(child)) + '\n';
    return text;
}

}  // namespace vurl
