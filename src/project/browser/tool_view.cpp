/*
 * Builds the Tools tree: first an item for each compiler and assembler, then those rows of a fixed
 * table that suit the kind of project. Filling records which item shows which compiler or
 * assembler, and both the extension refresh and the search from an item to its tool go through
 * that record. The other refreshes find their items by kind under the root. Until FillToolTree has
 * run, the refreshes have nothing to work on.
 */
#include "project/browser/tool_view.h"

#include <algorithm>
#include <optional>

#include "build/tools/installed_tools.h"
#include "project/browser/project_pane.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;

// One row of the tree: the tool's item, and the options item placed under it.
struct ToolNode {
    const char* label;
    Kind kind;
    Kind optionsKind;
    // Empty for a tool that is shown whatever the kind of project.
    std::optional<ProjectKind> onlyFor;
    const char* optionsLabel = " Options ";
};

constexpr ProjectKind kApplication = ProjectKind::Application;

// What follows the compilers and the assemblers.
constexpr ToolNode kToolNodes[] = {
    {" Librarian ", Kind::Librarian, Kind::LibrarianOptions, ProjectKind::Library},
    {" Linker ", Kind::Linker, Kind::LinkerOptions, kApplication},
    {" Builder ", Kind::Builder, Kind::BuilderOptions, kApplication},
    {" Object Inspector (Qobj)", Kind::ObjInspector, Kind::ObjInspectorOptions},
    {" Hex Converter (Qhex)", Kind::HexConverter, Kind::HexConverterOptions},
    {" Debug Info Examiner (Qprd)", Kind::DebugInfo, Kind::DebugInfoOptions},
    {" Absolute Lister (Qlabs)", Kind::AbsLister, Kind::AbsListerOptions},
    {" IEEE695 Converter (Qv695)", Kind::Ieee695Converter, Kind::Ieee695Options, kApplication},
    {" ELF/DWARF Converter (Qvdwf)", Kind::DwarfConverter, Kind::DwarfConverterOptions, kApplication},
    {"", Kind::FirstDebugger, Kind::FirstDebuggerOptions, kApplication, "Options"},
    {"", Kind::SecondDebugger, Kind::SecondDebuggerOptions, kApplication, "Options"},
    {" User/External Command", Kind::ExternalCommand, Kind::ExternalCommandOptions},
};

constexpr ToolNode kCompilerNode{" Compiler ", Kind::Compiler, Kind::CompilerOptions};
constexpr ToolNode kAssemblerNode{" Assembler ", Kind::Assembler, Kind::AssemblerOptions};
constexpr ToolNode kMisraNode{"Misra_Checker", Kind::MisraChecker, Kind::MisraOptions, {}, "Options"};

struct ShownTool {
    ToolDefinition* tool;
    HTREEITEM item;
};

// Holds pointers into the compiler and assembler lists next to tree handles, so an entry is good
// only while both the tool and the item stay where they are.
std::vector<ShownTool> shownTools;

HTREEITEM RootItem() {
    return ToolsTree().Child(nullptr, Kind::Tools);
}

HTREEITEM AddToolNode(const ToolNode& node) {
    const HTREEITEM item = ToolsTree().InsertTreeItem(RootItem(), node.label, node.kind);
    ToolsTree().InsertTreeItem(item, node.optionsLabel, node.optionsKind);
    // The linker's other child, " Create Command File ", depends on the target and is left to
    // RefreshCreateCommandFile.
    if (node.kind == Kind::Linker) ToolsTree().InsertTreeItem(item, " Command File ", Kind::CommandFile);
    return item;
}

void AddTranslators(ToolList& tools, const ToolNode& node) {
    for (ToolDefinition& tool : tools) {
        const HTREEITEM item = AddToolNode(node);
        // A tool without a name keeps the general label of its node, such as " Compiler ".
        if (!tool.Name().empty()) ToolsTree().SetLabel(item, tool.Name());
        // Recorded before the refresh, which looks the tool up here and would otherwise return
        // without adding its extensions.
        shownTools.push_back({&tool, item});
        RefreshToolExtensions(tool);
    }
}

// A target brings its own command file.
void RefreshCreateCommandFile(HTREEITEM linker) {
    // A library project has no linker item, since that row is for applications.
    if (!linker) return;
    const HTREEITEM item = ToolsTree().Child(linker, Kind::CreateCommandFile);
    if (CurrentProject().target) {
        ToolsTree().Delete(item);
    } else if (!item) {
        ToolsTree().InsertTreeItem(linker, " Create Command File ", Kind::CreateCommandFile);
    }
}

}  // namespace

void FillToolTree() {
    const ProjectTree tree = ToolsTree();
    if (!tree) return;
    const HTREEITEM root = tree.InsertTreeItem(nullptr, " Tools ", Kind::Tools);
    // The searches take the first match, so an entry left from an earlier fill would lead to an
    // item of that fill.
    shownTools.clear();
    AddTranslators(CompilerList(), kCompilerNode);
    AddTranslators(AssemblerList(), kAssemblerNode);
    for (const ToolNode& node : kToolNodes) {
        // For a library project this adds the Librarian, leaves out the Linker, the Builder and
        // the debuggers, and keeps the rows without a kind.
        if (!node.onlyFor || node.onlyFor == CurrentProject().kind) AddToolNode(node);
    }
    if (isMisraAvailable()) AddToolNode(kMisraNode);
    // The debugger rows are inserted with empty labels and get their text here.
    RefreshToolLabels();
    RefreshCommandFileItem();
    tree.Expand(root);
}

void RefreshToolLabels() {
    const ProjectTree tree = ToolsTree();
    const HTREEITEM root = RootItem();
    if (!root) return;
    const auto& [first, second] = CurrentProject().debuggers;
    tree.SetLabel(tree.Child(root, Kind::FirstDebugger), "Debugger: " + first.command);
    tree.SetLabel(tree.Child(root, Kind::SecondDebugger), "Debugger: " + second.command);
}

void RefreshCommandFileItem() {
    if (const HTREEITEM root = RootItem()) RefreshCreateCommandFile(ToolsTree().Child(root, Kind::Linker));
}

void RefreshToolExtensions(const ToolDefinition& tool) {
    const ProjectTree tree = ToolsTree();
    const auto shown = std::ranges::find(shownTools, &tool, &ShownTool::tool);
    if (!tree || shown == shownTools.end()) return;
    // The folder is built anew, so that repeated calls do not pile up items; a tool without
    // extensions is left without a folder.
    tree.Delete(tree.Child(shown->item, Kind::Extensions));
    if (tool.extensions.empty()) return;
    const HTREEITEM folder = tree.InsertTreeItem(shown->item, "File Associations", Kind::Extensions);
    // Extensions of "c;cpp" give two items, c and cpp.
    for (const std::string_view extension : Split(tool.extensions, ";")) {
        tree.InsertTreeItem(folder, extension, Kind::Extension);
    }
}

ToolDefinition* ToolOfItem(HTREEITEM item) {
    // Climbs until it meets a recorded item: from an extension through its folder to the compiler.
    // From the linker it passes the root and ends with null.
    for (; item && ToolsTree(); item = ToolsTree().Parent(item)) {
        const auto shown = std::ranges::find(shownTools, item, &ShownTool::item);
        if (shown != shownTools.end()) return shown->tool;
    }
    return nullptr;
}

}  // namespace vurl
