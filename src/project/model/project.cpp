/*
 * Walks the tree of groups and files in a project record and adds to it. The recursive collectors
 * fill the vectors of pointers that the AllFiles and AllGroups overloads return, and
 * FindProjectFile searches such a vector. The insert functions place a record in its list and set
 * its link to the parent, which leaves pointers collected earlier good, though the new record is
 * not among them.
 */
#include "project/model/project.h"

#include <algorithm>

#include "base/paths.h"
#include "build/tools/installed_tools.h"

namespace vurl {
namespace {

// Parent is a project or a group, const or not; both have a groups list.
template <typename Parent, typename Group>
void CollectGroups(Parent& parent, std::vector<Group*>& groups) {
    for (Group& group : parent.groups) {
        groups.push_back(&group);
        CollectGroups(group, groups);
    }
}

template <typename Parent, typename File>
void CollectFiles(Parent& parent, WalkOrder order, std::vector<File*>& files) {
    const auto addOwnFiles = [&] {
        for (File& file : parent.files) files.push_back(&file);
    };
    if (order == WalkOrder::TopLevelFirst) addOwnFiles();
    // The order asked for matters at the outermost level only. With main.c at the top, a.c in a
    // group and b.c in its sub-group, GroupsFirst gives a.c, b.c, main.c and TopLevelFirst gives
    // main.c, a.c, b.c.
    for (auto& group : parent.groups) CollectFiles(group, WalkOrder::TopLevelFirst, files);
    if (order == WalkOrder::GroupsFirst) addOwnFiles();
}

bool GroupHasFiles(const ProjectGroup& group) {
    return !group.files.empty() || std::ranges::any_of(group.groups, GroupHasFiles);
}

}  // namespace

std::list<ProjectFile>& FilesUnder(ProjectRecord& project, ProjectGroup* group) {
    return group ? group->files : project.files;
}

std::list<ProjectGroup>& GroupsUnder(ProjectRecord& project, ProjectGroup* group) {
    return group ? group->groups : project.groups;
}

ProjectFile& InsertProjectFile(ProjectRecord& project, ProjectGroup* group, std::string path) {
    std::list<ProjectFile>& files = FilesUnder(project, group);
    // With no greater path the file goes to the end, and an equal one stays in front of it:
    // duplicates are not turned down.
    ProjectFile& file = *files.emplace(
        std::ranges::find_if(files, [&](const ProjectFile& other) { return other.path > path; }));
    // The kind has to be taken before the path is moved away.
    file.kind = GetBuildFileKind(path);
    file.path = std::move(path);
    file.group = group;
    return file;
}

ProjectGroup& InsertGroupSorted(ProjectRecord& project, ProjectGroup* parent, std::string name) {
    std::list<ProjectGroup>& groups = GroupsUnder(project, parent);
    ProjectGroup& group = *groups.emplace(
        std::ranges::find_if(groups, [&](const ProjectGroup& other) { return other.name > name; }));
    group.name = std::move(name);
    group.parent = parent;
    for (ToolList* tools : {&CompilerList(), &AssemblerList()}) {
        // The override keeps the definition's address, so it is good only while that definition
        // stays where it is.
        for (ToolDefinition& tool : *tools) group.overrides.push_back({.tool = &tool});
    }
    return group;
}

std::string DisplayName(std::string_view path, bool abbreviate) {
    return std::string{abbreviate ? FileNamePart(path) : path};
}

std::vector<ProjectFile*> AllFiles(ProjectRecord& project, WalkOrder order) {
    std::vector<ProjectFile*> files;
    CollectFiles(project, order, files);
    return files;
}

std::vector<const ProjectFile*> AllFiles(const ProjectRecord& project, WalkOrder order) {
    std::vector<const ProjectFile*> files;
    CollectFiles(project, order, files);
    return files;
}

std::vector<ProjectFile*> AllFiles(ProjectGroup& group) {
    std::vector<ProjectFile*> files;
    CollectFiles(group, WalkOrder::TopLevelFirst, files);
    return files;
}

std::vector<ProjectGroup*> AllGroups(ProjectRecord& project) {
    std::vector<ProjectGroup*> groups;
    CollectGroups(project, groups);
    return groups;
}

std::vector<const ProjectGroup*> AllGroups(const ProjectRecord& project) {
    std::vector<const ProjectGroup*> groups;
    CollectGroups(project, groups);
    return groups;
}

bool ProjectHasFiles(const ProjectRecord& project) {
    return !project.files.empty() || std::ranges::any_of(project.groups, GroupHasFiles);
}

ProjectFile* FindProjectFile(ProjectRecord& project, std::string_view path) {
    const std::string wanted = FullPath(project.directory, path);
    // Should a path be listed twice, the top-level file is found before one in a group.
    for (ProjectFile* file : AllFiles(project, WalkOrder::TopLevelFirst)) {
        // Comparing the bare names first saves building a full path for files that cannot match.
        if (EqualsIgnoringCase(FileNamePart(file->path), FileNamePart(wanted)) &&
            EqualsIgnoringCase(FullPath(project.directory, file->path), wanted)) {
            return file;
        }
    }
    return nullptr;
}

}  // namespace vurl
