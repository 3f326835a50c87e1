#include "project/browser/label_editing.h"

#include <algorithm>

#include "base/text.h"
#include "project/browser/directory_commands.h"
#include "project/browser/file_view.h"
#include "project/browser/project_pane.h"
#include "project/file_status.h"
#include "project/groups.h"
#include "project/model/current_project.h"
#include "project/targets/generated_names.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;

HWND EditBox() {
    return reinterpret_cast<HWND>(FileViewTree().Send(TVM_GETEDITCONTROL));
}

// The project file keeps no blanks around a value, so they are taken off here, where the tree can
// show what the next load will read. A define of blanks alone would come back empty, and the project's
// list of defines ends at an empty one: it changes nothing, as an empty text does.
void SetDefine(const TreeItem& item, std::string_view text) {
    const std::string_view define = Trim(text);
    if (define.empty()) return;
    ProjectScope& owner = *ScopeOfItem(item.handle);
    const std::vector<HTREEITEM> items = item.tree.Children(item.Parent().handle);
    owner.defines.at(std::ranges::find(items, item.handle) - items.begin()) = define;
    owner.definesChanged = CurrentTime();
    SetProjectModified();
    RefreshDefineItems(owner);
    // The up-to-date tests know when a file's and the project's defines changed, but not a group's.
    if (ProjectGroup* group = FindGroupByItem(ItemOf(owner))) MarkGroup(*group);
}

// As for a define: the blanks at the ends would not come back from the project file.
void SetProjectText(Kind kind, std::string_view typed) {
    const std::string text{Trim(typed)};
    ProjectRecord& project = CurrentProject();
    switch (kind) {
        case Kind::Project: project.name = text; break;
        case Kind::Description: project.description = text; break;
        case Kind::OutputFile: project.outputFile = project.linker.outputFile = text; break;
        case Kind::OutputLibrary: project.outputFile = project.librarian.outputFile = text; break;
        default: return;
    }
    SetProjectModified();
    RefreshProjectLabels();
}

// A cancelled edit keeps the name it began with, so a new group cannot be left without one.
void GroupEndLabelEdit(ProjectGroup& group, const std::optional<std::string>& text) {
    if (SetGroupName(group, text.value_or(group.name))) {
        FileViewTree().Select(ItemOf(group));  // it has a new item
    } else {
        EditGroupLabel(group);
    }
}

}  // namespace

bool TreeBeginLabelEdit(const TreeItem& item) {
    const ProjectRecord& project = CurrentProject();
    if (const ProjectGroup* group = FindGroupByItem(item.handle)) return !IsImplicitGroup(*group);
    switch (item.Kind()) {
        case Kind::Project:
        case Kind::Description:
        case Kind::OutputFile:
        case Kind::OutputLibrary:
        case Kind::Define: return true;
        case Kind::ProjectDirectory:
            Control{EditBox()}.SetText(project.directory);  // without the filter
            return project.directoryGiven;
        default: return false;
    }
}

void TreeEndLabelEdit(const TreeItem& item, const std::optional<std::string>& text) {
    if (ProjectGroup* group = FindGroupByItem(item.handle)) return GroupEndLabelEdit(*group, text);
    if (!text) return;
    switch (item.Kind()) {
        case Kind::Define: SetDefine(item, *text); break;
        case Kind::ProjectDirectory: MoveProjectDirectory(*text); break;
        default: SetProjectText(item.Kind(), *text); break;
    }
}

}  // namespace vurl
