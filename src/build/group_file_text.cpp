#include "build/group_file_text.h"

#include <algorithm>

#include "base/paths.h"
#include "project/model/group_names.h"

namespace vurl {

std::string GroupFileName(const ProjectGroup& group) {
    std::string name = "grp";
    const ProjectGroup* step = &group;
    for (; step->parent; step = step->parent) name = CatStrings(step->name, '.', name);
    // The top-level group's name begins the file's name, which must not be taken for a device.
    name = CatStrings(step->name, IsDeviceName(Trim(step->name)) ? "_." : ".", name);
    // A project file can hold names that the user could not have typed.
    std::ranges::replace_if(
        name,
        [](char c) {
            return Contains(R"(\/:*?"<>|)", {&c, 1});
        },
        '_');
    return JoinPath(kGroupsFolder, name);
}

std::string GroupFileText(const ProjectGroup& group, std::string_view projectName,
                          std::string_view timeText) {
    std::string text = CatStrings("#\tGroup File Created by VURL \n", "#\tProject: ", projectName, "\n#\t",
                                  timeText, "\n#\n");
    for (const ProjectFile& file : group.files) text += Quoted(ObjectName(file.path)) + '\n';
    for (const ProjectGroup& child : group.groups) text += "+inc " + Quoted(GroupFileName(child)) + '\n';
    return text;
}

}  // namespace vurl
