#include "project/analysis/data_view.h"

#include <algorithm>
#include <unordered_map>

#include "base/win/files.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/status_bar.h"
#include "project/analysis/definitions.h"
#include "project/analysis/file_analysis.h"
#include "project/analysis/symbol_lookup.h"
#include "project/analysis/symbol_properties.h"
#include "project/browser/file_view.h"
#include "project/browser/project_pane.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

// One "Functions" or "Variables" item, and the kinds of its children.
struct Branch {
    const char* label;
    TreeItemKind kind;
    TreeItemKind own;
    TreeItemKind elsewhere;

    TreeItemKind KindOf(const Symbol& symbol) const { return symbol.otherFile.empty() ? own : elsewhere; }
};

using enum TreeItemKind;

constexpr Branch kFunctions{"Functions", Functions, Function, FunctionElsewhere};
constexpr Branch kVariables{"Variables", Variables, Variable, VariableElsewhere};
constexpr Branch kFileFunctions{"Functions", FileFunctions, FileFunction, FileFunctionElsewhere};
constexpr Branch kFileVariables{"Variables", FileVariables, FileVariable, FileVariableElsewhere};

// The project file of each Data View item. Items know their symbols only by path and name, and so
// outlive a new analysis or the removal of a file.
std::unordered_map<HTREEITEM, std::string> sourceOfItem;

std::vector<HTREEITEM> ListFunctions(const TreeItem& parent, const Branch& branch, const ProjectFile& file) {
    std::vector<HTREEITEM> items;
    for (const FunctionInfo& function : AnalysisOf(file).symbols.functions) {
        items.push_back(
            parent.tree.InsertTreeItem(parent.handle, BuildSignatureText(function), branch.KindOf(function)));
    }
    return items;
}

std::vector<HTREEITEM> ListVariables(const TreeItem& parent, const Branch& branch, const ProjectFile& file) {
    std::vector<HTREEITEM> items;
    for (const VariableInfo& variable : AnalysisOf(file).symbols.variables) {
        if (variable.IsPublic()) {
            items.push_back(
                parent.tree.InsertTreeItem(parent.handle, variable.name, branch.KindOf(variable)));
        }
    }
    return items;
}

TreeItem EmptyRoot(const Branch& branch) {
    const ProjectTree tree = DataViewTree();
    const HTREEITEM root = tree.Child(nullptr, branch.kind);
    tree.DeleteTreeChildren(root);
    return {tree, root ? root : tree.InsertTreeItem(nullptr, branch.label, branch.kind)};
}

void FillRoot(const TreeItem& root, const Branch& branch, auto list) {
    for (const ProjectFile* file : AllFiles(CurrentProject())) {
        if (file->excluded) continue;
        for (const HTREEITEM item : list(root, branch, *file)) sourceOfItem[item] = file->path;
    }
    root.tree.SortChildren(root.handle);
}

HTREEITEM AddFileBranch(const ProjectFile& file, const Branch& branch, auto list, HTREEITEM after) {
    const ProjectTree tree = FileViewTree();
    const HTREEITEM item = tree.InsertTreeItem(ItemOf(file), branch.label, branch.kind, after);
    list({tree, item}, branch, file);
    tree.SortChildren(item);
    return item;
}

bool IsInFileView(const TreeItem& item) {
    return item.tree.Handle() == FileViewTree().Handle();
}

const ProjectFile* FileOfSymbolItem(const TreeItem& item) {
    if (IsInFileView(item)) return FindFileByItem(item.Parent().Parent().handle);
    const auto source = sourceOfItem.find(item.handle);
    return source == sourceOfItem.end() ? nullptr : FindProjectFile(CurrentProject(), source->second);
}

// Calls the action with the item's function or variable, if that is still known, and its file's path.
void WithSymbolOfItem(const TreeItem& item, auto action) {
    const ProjectFile* file = FileOfSymbolItem(item);
    if (!file) return;
    // The tree gives no more of a label.
    constexpr size_t kLongestLabel = 259;
    const std::string label = item.Label().substr(0, kLongestLabel);
    const std::string name = label.substr(0, label.find('('));
    const bool inFileView = IsInFileView(item);
    // A source and a file that it includes can both define a symbol; the kind tells their items apart.
    const auto actOnMatch = [&](const auto& symbols, const Branch& branch, auto isNamed) {
        const auto symbol = std::ranges::find_if(
            symbols, [&](const auto& each) { return isNamed(each) && branch.KindOf(each) == item.Kind(); });
        if (symbol == symbols.end()) return false;
        action(*symbol, DefiningPath(*file, *symbol));
        return true;
    };
    const auto hasName = [&](const Symbol& symbol) { return symbol.name == name; };
    // Functions of one name can differ in their arguments, which only the File View shows apart.
    const auto hasSignature = [&](const FunctionInfo& function) {
        return BuildSignatureText(function).substr(0, kLongestLabel) == label;
    };
    const SourceSymbols& symbols = AnalysisOf(*file).symbols;
    const bool found = inFileView ? actOnMatch(symbols.functions, kFileFunctions, hasSignature)
                                  : actOnMatch(symbols.functions, kFunctions, hasName);
    if (!found) actOnMatch(symbols.variables, inFileView ? kFileVariables : kVariables, hasName);
}

}  // namespace

void BuildDataView(int count, AnalysisMode mode) {
    const TreeItem functions = EmptyRoot(kFunctions);
    const TreeItem variables = EmptyRoot(kVariables);
    sourceOfItem.clear();
    if (!IsOn(Option::ProjectAnalysisEnabled)) {
        if (mode == AnalysisMode::Build) VurlWarning("Project Analysis Not Enabled");
        return;
    }
    AnalyzeProjectIfOpen(count, mode);
    FillRoot(functions, kFunctions, ListFunctions);
    FillRoot(variables, kVariables, ListVariables);
}

void AddFileAnalysisItems(ProjectFile& file) {
    if (!IsOn(Option::ProjectAnalysisEnabled) || !ItemOf(file)) return;
    RemoveFileAnalysisItems(file);
    if (AnalysisOf(file).symbols.IsEmpty()) BuildFileDataBase(file);

    const SourceSymbols& symbols = AnalysisOf(file).symbols;
    HTREEITEM after = TVI_FIRST;
    if (!symbols.functions.empty()) {
        const HTREEITEM dependencies = FileViewTree().Child(ItemOf(file), Dependencies);
        after = AddFileBranch(file, kFileFunctions, ListFunctions, dependencies ? dependencies : TVI_LAST);
    }
    if (!symbols.variables.empty()) AddFileBranch(file, kFileVariables, ListVariables, after);
}

void RemoveFileAnalysisItems(const ProjectFile& file) {
    const HTREEITEM item = ItemOf(file);
    if (!item) return;
    const ProjectTree tree = FileViewTree();
    tree.Delete(tree.Child(item, FileFunctions));
    tree.Delete(tree.Child(item, FileVariables));
}

void GotoSymbolFromItem(const TreeItem& item) {
    WithSymbolOfItem(item,
                     [](const Symbol& symbol, std::string_view path) { ShowDefinition(symbol, path, path); });
}

void SymbolPropertiesFromItem(const TreeItem& item) {
    WithSymbolOfItem(item,
                     [](const auto& symbol, std::string_view path) { ShowSymbolProperties(symbol, path); });
}

void CleanProjectDataBase() {
    const WaitCursor wait;
    const ScopedStatus status{LeftStatus, "Cleaning Project Data Base"};
    for (ProjectFile* file : AllFiles(CurrentProject())) {
        const std::string analysisFile = SbxFileName(file->path);
        const ScopedStatus name{MiddleStatus, analysisFile};
        RemoveFile(analysisFile);
        RemoveFileAnalysisItems(*file);
        FreeFileAnalysis(*file);
    }
    const ProjectTree tree = DataViewTree();
    for (const HTREEITEM root : tree.Children(nullptr)) tree.Delete(root);
    sourceOfItem.clear();
}

}  // namespace vurl
