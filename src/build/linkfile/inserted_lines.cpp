#include "build/linkfile/inserted_lines.h"

#include "base/paths.h"
#include "build/tools/library_definitions.h"

namespace vurl {
namespace {

std::string DottedName(const ProjectGroup& group) {
    return group.parent ? CatStrings(DottedName(*group.parent), '.', group.name) : group.name;
}

}  // namespace

StringList ProjectObjectNames(const ProjectRecord& project) {
    StringList names;
    for (const ProjectFile* file : AllFiles(project, WalkOrder::TopLevelFirst)) {
        names.push_back(ObjectFileName(project.objectDirectory.empty() ? file->path : file->displayName));
    }
    return names;
}

StringList ListGroupNames(const ProjectRecord& project) {
    StringList names;
    for (const ProjectGroup* group : AllGroups(project)) names.push_back(DottedName(*group));
    return names;
}

std::string ObjectLines(const StringList& names) {
    std::string lines;
    for (const std::string& name : names) lines += Quoted(name) + '\n';
    return lines;
}

std::string GroupLines(const StringList& groupNames) {
    std::string lines;
    for (const std::string& name : groupNames) {
        lines += CatStrings("+inc ", Quoted(JoinPath(kGroupsFolder, name + ".grp")),
                            "\t\t# Add Files From Group: ", name, '\n');
    }
    return lines;
}

std::string LibraryLines(const StringList& definitions) {
    std::string lines;
    for (const std::string& definition : definitions) lines += CatStrings(LibraryFileName(definition), '\n');
    return lines;
}

}  // namespace vurl
