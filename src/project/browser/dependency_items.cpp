#include "project/browser/dependency_items.h"

#include "base/win/files.h"
#include "project/browser/project_pane.h"

namespace vurl {
namespace {

// The includes of the source itself, or of a file that it includes.
std::vector<Include> IncludesOf(std::string_view path, const ProjectFile& source) {
    const std::optional<IncludeSyntax> syntax = IncludeSyntaxOf(source.path);
    return syntax ? ReadIncludes(RealDisk(), path, *syntax) : std::vector<Include>{};
}

bool IsIncludeAncestor(HTREEITEM item, std::string_view name) {
    const ProjectTree tree = FileViewTree();
    for (; tree.Kind(item) == TreeItemKind::Include; item = tree.Parent(item)) {
        if (IncludeOfItem(item).name == name) return true;
    }
    return false;
}

}  // namespace

StringList ListDependencyItems(const ProjectFile& file) {
    StringList labels;
    for (const Include& include : IncludesOf(file.path, file)) labels.push_back(include.Text());
    return labels;
}

void AddFileDependencies(HTREEITEM item, const ProjectFile& file) {
    const ProjectTree tree = FileViewTree();
    const std::string path = tree.Kind(item) == TreeItemKind::Include ? IncludeOfItem(item).name : file.path;
    // The old items go last, or the control would close an open one.
    const std::vector<HTREEITEM> oldItems = tree.Children(item);
    for (const Include& include : IncludesOf(path, file)) {
        const HTREEITEM child = tree.InsertTreeItem(item, include.Text(), TreeItemKind::Include);
        if (!IsIncludeAncestor(item, include.name) && !IncludesOf(include.name, file).empty()) {
            tree.ShowButton(child, true);
        }
    }
    for (const HTREEITEM old : oldItems) tree.Delete(old);
    tree.ShowButton(item, tree.HasChildren(item));
}

Include IncludeOfItem(HTREEITEM item) {
    const std::string label = FileViewTree().Label(item);
    return label.size() < 2 ? Include{} : Include{label.substr(1, label.size() - 2), label.front()};
}

}  // namespace vurl
