/*
 * Turns the objects, groups and libraries of a project into names to choose from, and the chosen
 * names back into link file lines. Groups make that round trip by dotted name, so ListGroupNames
 * and GroupLines must build it alike.
 */
#include "build/linkfile/inserted_lines.h"

#include <algorithm>

#include "base/paths.h"
#include "build/group_file_text.h"
#include "build/tools/library_definitions.h"

namespace vurl {
namespace {

// Climbs to the top-level group first: c inside b inside a gives "a.b.c". This tells apart
// sub-groups of one name under different parents.
std::string DottedName(const ProjectGroup& group) {
    return group.parent ? CatStrings(DottedName(*group.parent), '.', group.name) : group.name;
}

}  // namespace

StringList ProjectObjectNames(const ProjectRecord& project) {
    StringList names;
    for (const ProjectFile* file : AllFiles(project, WalkOrder::TopLevelFirst)) {
        // With an object directory the display name is used in place of the path.
        names.push_back(ObjectName(project.objectDirectory.empty() ? file->path : file->displayName));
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

std::string GroupLines(const ProjectRecord& project, const StringList& groupNames) {
    std::string lines;
    // The lines follow the project's order, not that of the selection, and names that match no
    // group are ignored.
    for (const ProjectGroup* group : AllGroups(project)) {
        const std::string name = DottedName(*group);
        if (std::ranges::count(groupNames, name) == 0) continue;
        lines +=
            CatStrings("+inc ", Quoted(GroupFileName(*group)), "\t\t# Add Files From Group: ", name, '\n');
    }
    return lines;
}

std::string LibraryLines(const StringList& definitions) {
    std::string lines;
    for (const std::string& definition : definitions) lines += CatStrings(LibraryFileName(definition), '\n');
    return lines;
}

}  // namespace vurl
