/*
 * Edits the tree of groups in the project record and mirrors each change in the File View. Groups
 * live in linked lists, one per parent, sorted by name. A new group is entered without a name and
 * gets it when its label edit ends, through the same routine as a rename.
 */
#include "project/groups.h"

#include "frame/message_boxes.h"
#include "project/browser/file_view.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "project/model/group_names.h"
#include "project/targets/generated_files.h"
#include "project/targets/generated_names.h"

namespace vurl {
namespace {

std::list<ProjectGroup>& Siblings(const ProjectGroup& group) {
    return GroupsUnder(CurrentProject(), group.parent);
}

}  // namespace

bool IsImplicitGroup(const ProjectGroup& group) {
    // All three conditions count: a group of the same name below another group, or in a project
    // without a target, is an ordinary one.
    return CurrentProject().target && !group.parent && group.name == kVectorGroup;
}

bool IsImplicitFile(const ProjectFile& file) {
    return file.group && IsImplicitGroup(*file.group) &&
           EqualsIgnoringCase(file.path, GetVectorFileName(CurrentProject()));
}

void NewGroup(ProjectGroup* parent) {
    if (const ProjectGroup* other = parent ? SharesSubGroupList(CurrentProject(), *parent) : nullptr) {
        VurlError(NewSubGroupComplaint(*parent, *other));
        return;
    }
    ProjectGroup& group = InsertGroupSorted(CurrentProject(), parent, "");
    AddGroupToTree(group);
    EditGroupLabel(group);
    SetProjectModified();
}

void RenameGroup(ProjectGroup& group) {
    if (IsImplicitGroup(group)) {
        VurlError("Can't Rename Implicit Group");
    } else {
        EditGroupLabel(group);
    }
}

bool SetGroupName(ProjectGroup& group, std::string_view name) {
    // Ending the edit with the name unchanged, or cancelling it, still counts as a change. A name
    // that the project file brought need not pass the rules again: the edit could not be left.
    if (!name.empty() && name == group.name) {
        SetProjectModified();
        return true;
    }
    if (const auto complaint = GroupNameComplaint(CurrentProject(), group, name)) {
        VurlError(*complaint);
        return false;
    }

    const FileViewBatch batch;
    RemoveGroupItems(group);
    group.name = name;
    group.nameInFile.reset();
    // Sorting a std::list relinks its nodes without moving the records, so group and other
    // references to the siblings stay valid.
    Siblings(group).sort([](const ProjectGroup& a, const ProjectGroup& b) { return a.name < b.name; });
    AddGroupToTree(group);
    SetProjectModified();
    return true;
}

void RemoveGroup(ProjectGroup& group) {
    if (IsImplicitGroup(group)) {
        VurlError("Can't Remove Implict Group");
    } else {
        RemoveGroupQuiet(group);
    }
}

void RemoveGroupQuiet(ProjectGroup& group) {
    // Asked now, since the record and its files are gone after the erase.
    const bool hadFiles = !AllFiles(group).empty();
    // The items are removed while the record they belong to still exists.
    RemoveGroupItems(group);
    EraseRecord(Siblings(group), group);
    SetProjectModified();
    if (hadFiles) UpdateLinkObjectList();
}

}  // namespace vurl
