/*
 * Builds the File View's tree from the open project and later changes single items as the records
 * change. Items are reached in two ways: a record linked to its item is found through ItemOf, and
 * the folders and lines below an owner are found by their kind. FillFileTree therefore links the
 * root first, inserts many items without a label, and leaves the texts to RefreshProjectLabels.
 * Drawing is held off by a counter that all batches share.
 */
#include "project/browser/file_view.h"

#include <algorithm>

#include "project/browser/directory_items.h"
#include "project/browser/project_pane.h"
#include "project/model/current_project.h"
#include "project/targets/target_description.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;

// The same folder has another kind under the project, a group and a file, so a lookup must first
// know which of them the owner is.
struct FolderKinds {
    Kind ofProject;
    Kind ofGroup;
    Kind ofFile;
};

constexpr FolderKinds kDefinesFolders{Kind::ProjectDefines, Kind::GroupDefines, Kind::FileDefines};
constexpr FolderKinds kDocumentsFolders{Kind::ProjectDocuments, Kind::GroupDocuments, Kind::FileDocuments};

// Counts the batches now open, so that only the outermost one switches drawing off and on.
int openBatches;

std::string DefinesLabel(const ProjectScope& owner) {
    // A time of zero stands for defines that have not changed, and then no time is shown.
    return owner.definesChanged ? CatStrings(" Defines (", TimeString(owner.definesChanged), ')')
                                : " Defines ";
}

std::string FilterSuffix(std::string_view filter) {
    // A filter of *.c gives " <*.c>", and no filter adds nothing.
    return filter.empty() ? "" : CatStrings(" <", filter, '>');
}

std::string DirectoryLabel(const ProjectRecord& project) {
    return project.directory.empty() ? "" : project.directory + FilterSuffix(project.directoryFilter);
}

// Null for a file that was never opened: it will list what its record holds by then.
HTREEITEM FolderOf(const ProjectScope& owner, const FolderKinds& kinds) {
    const HTREEITEM item = ItemOf(owner);
    if (!item) return nullptr;
    // The owner arrives as a plain ProjectScope, so its item tells what it is: a file, a group,
    // or, when it is neither, the project.
    return FileViewTree().Child(item, FindFileByItem(item)    ? kinds.ofFile
                                      : FindGroupByItem(item) ? kinds.ofGroup
                                                              : kinds.ofProject);
}

void AddListNodeItem(ProjectListNode& node, HTREEITEM folder, Kind kind) {
    // The link is what later lets ItemOf find the item for this record, and the item's record be
    // found again.
    if (folder) LinkItem(FileViewTree().InsertTreeItem(folder, node.displayName, kind), &node);
}

void AddListFolder(std::string_view label, Kind kind, std::list<ProjectListNode>& nodes, Kind nodeKind) {
    const HTREEITEM folder = FileViewTree().InsertTreeItem(ItemOf(CurrentProject()), label, kind);
    for (ProjectListNode& node : nodes) AddListNodeItem(node, folder, nodeKind);
    // Sorted once, after the last insertion, rather than for each node.
    FileViewTree().SortChildren(folder);
}

// A project that goes generic keeps its item: it is the only way back to a target.
void RefreshTargetItem(const ProjectRecord& project) {
    const ProjectTree tree = FileViewTree();
    const HTREEITEM item = ProjectItem(Kind::Target);
    // Without a target of its own the project shows the generic name, but only on an item that is
    // already there. With one, the item is relabelled, or inserted as the project's first child.
    if (!project.target) {
        if (item) tree.SetLabel(item, GenericTarget().name);
    } else if (item) {
        tree.SetLabel(item, project.target->name);
    } else {
        tree.InsertTreeItem(ItemOf(project), project.target->name, Kind::Target, TVI_FIRST);
    }
}

// The tree itself would go on drawing its scroll bars, unless its parent counts as hidden.
void SetDrawing(bool on) {
    const ProjectTree tree = FileViewTree();
    if (!tree) return;
    const HWND host = GetParent(tree.Handle());
    tree.Send(WM_SETREDRAW, on);
    SendMessageA(host, WM_SETREDRAW, on, 0);
    // Switching WM_SETREDRAW on again paints nothing by itself, so all that changed meanwhile is
    // invalidated here, frames and child windows included.
    if (on) RedrawWindow(host, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

}  // namespace

void FillFileTree() {
    const ProjectTree tree = FileViewTree();
    if (!tree) return;
    // It lives until the function returns, so the finished tree is drawn once.
    const FileViewBatch batch;
    ProjectRecord& project = CurrentProject();
    const bool application = project.kind == ProjectKind::Application;
    const HTREEITEM root = tree.InsertTreeItem(nullptr, "", Kind::Project);
    // This has to come before the folders: they look up their parent with ItemOf on the project,
    // as does ProjectItem.
    LinkItem(root, &project);

    tree.InsertTreeItem(root, "", Kind::Description);
    // An application shows an output file and, further down, library files; any other kind of
    // project shows an output library and no such folder.
    tree.InsertTreeItem(root, "", application ? Kind::OutputFile : Kind::OutputLibrary);
    FillSourceFiles(tree.InsertTreeItem(root, "Source Files", Kind::SourceFiles));
    AddListFolder("Header Files", Kind::HeaderFiles, project.headers, Kind::Header);
    if (application) AddListFolder("Library Files", Kind::LibraryFiles, project.libraries, Kind::Library);
    for (const Kind kind : {Kind::ProjectDirectory, Kind::ListingDirectory, Kind::ObjectDirectory}) {
        tree.InsertTreeItem(root, "", kind);
    }
    AddDefinesFolder(project, Kind::ProjectDefines);
    AddSearchPathItems(root);
    AddDocumentsFolder(project, Kind::ProjectDocuments);
    // Fills in the labels left empty above and puts the target's item at the top, so it must
    // follow the insertions.
    RefreshProjectLabels();
    tree.Expand(root);
}

HTREEITEM ProjectItem(TreeItemKind kind) {
    const HTREEITEM root = ItemOf(CurrentProject());
    return root ? FileViewTree().Child(root, kind) : nullptr;
}

void AddHeaderItem(ProjectListNode& header) {
    AddListNodeItem(header, ProjectItem(Kind::HeaderFiles), Kind::Header);
    FileViewTree().SortChildren(ProjectItem(Kind::HeaderFiles));
}

void AddLibraryItem(ProjectListNode& library) {
    AddListNodeItem(library, ProjectItem(Kind::LibraryFiles), Kind::Library);
    FileViewTree().SortChildren(ProjectItem(Kind::LibraryFiles));
}

void RemoveListNodeItem(const ProjectListNode& headerOrLibrary) {
    const ProjectTree tree = FileViewTree();
    // The folder is read before the deletion, since afterwards the item can no longer name its
    // parent.
    const HTREEITEM folder = tree.Parent(ItemOf(headerOrLibrary));
    DeleteLinkedItem(ItemOf(headerOrLibrary));
    // A folder that lost its last child is shown closed again.
    if (!tree.HasChildren(folder)) tree.ShowOpen(folder, false);
}

void AddDefinesFolder(const ProjectScope& owner, TreeItemKind kind) {
    FileViewTree().InsertTreeItem(ItemOf(owner), "", kind);
    // This finds the new folder again through its kind, so the kind passed in must be the one that
    // fits the owner, such as GroupDefines for a group.
    RefreshDefineItems(owner);
}

void AddDocumentsFolder(const ProjectScope& owner, TreeItemKind kind) {
    const ProjectTree tree = FileViewTree();
    const HTREEITEM folder = tree.InsertTreeItem(ItemOf(owner), "Documentation", kind);
    // Not sorted, unlike headers and libraries: the items keep the order of the owner's list.
    for (const std::string& document : owner.documents) tree.InsertTreeItem(folder, document, Kind::Document);
}

// A new document heads its list, and the list is what the project file keeps: shown anywhere else, the
// documents would come back in another order at the next load.
void AddDocItem(const ProjectScope& owner, std::string_view document) {
    if (const HTREEITEM folder = FolderOf(owner, kDocumentsFolders)) {
        FileViewTree().InsertTreeItem(folder, document, Kind::Document, TVI_FIRST);
    }
}

void RemoveDocumentItem(const ProjectScope& owner, std::string_view document) {
    const ProjectTree tree = FileViewTree();
    const HTREEITEM folder = FolderOf(owner, kDocumentsFolders);
    if (!folder) return;
    const std::vector<HTREEITEM> items = tree.Children(folder);
    // Documents have no link to their items and are matched by label. Only the first match goes,
    // so one of two equal entries stays.
    const auto item =
        std::ranges::find(items, document, [tree](HTREEITEM child) { return tree.Label(child); });
    if (item != items.end()) tree.Delete(*item);
    if (!tree.HasChildren(folder)) tree.ShowOpen(folder, false);
}

void RefreshDefineItems(const ProjectScope& owner) {
    const ProjectTree tree = FileViewTree();
    const HTREEITEM folder = FolderOf(owner, kDefinesFolders);
    if (!folder) return;
    tree.SetLabel(folder, DefinesLabel(owner));
    // The items that are there are used again, so that the folder stays open and the selection in place.
    const std::vector<HTREEITEM> items = tree.Children(folder);
    // Runs to the longer of the two lists. With three items and two defines, two are relabelled
    // and the third is deleted; with one item and three defines, one is relabelled and two are
    // added. The items were copied beforehand, so a deletion does not shift the indices.
    for (size_t index = 0; index < std::max(items.size(), owner.defines.size()); ++index) {
        if (index >= owner.defines.size()) {
            tree.Delete(items[index]);
        } else if (index < items.size()) {
            tree.SetLabel(items[index], owner.defines[index]);
        } else {
            tree.InsertTreeItem(folder, owner.defines[index], Kind::Define);
        }
    }
}

void RefreshProjectLabels() {
    const ProjectRecord& project = CurrentProject();
    if (!ItemOf(project)) return;
    FileViewTree().SetLabel(ItemOf(project), project.name);
    RefreshTargetItem(project);
    // Both output kinds are listed although FillFileTree inserts only one of them; which one
    // depends on the project's kind.
    const std::pair<Kind, std::string> labels[] = {
        {Kind::Description, project.description},
        {Kind::OutputFile, project.outputFile},
        {Kind::OutputLibrary, project.outputFile},
        {Kind::ProjectDirectory, DirectoryLabel(project)},
        {Kind::ListingDirectory, "Listing(s) Directory: " + project.listingDirectory},
        {Kind::ObjectDirectory, "Object(s) Directory: " + project.objectDirectory},
        {Kind::IncludePaths, "Include Search Paths: " + FilterSuffix(project.includeFilter)},
        {Kind::ObjectPaths, "Object Search Paths: " + project.objectPath},
    };
    for (const auto& [kind, label] : labels) FileViewTree().SetLabel(ProjectItem(kind), label);
}

FileViewBatch::FileViewBatch() {
    // The old count is tested here and the new one in the destructor: two nested batches count 0,
    // 1, 2, 1, 0, and drawing changes only at the first and the last step.
    if (openBatches++ == 0) SetDrawing(false);
}

FileViewBatch::~FileViewBatch() {
    if (--openBatches == 0) SetDrawing(true);
}

}  // namespace vurl
