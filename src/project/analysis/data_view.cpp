/*
 * Lists functions and variables in the project's two trees, and leads from an item back to its
 * symbol to show the definition or the properties. A map per tree holds what each symbol item
 * stands for, and the symbol is searched for again in the file's present analysis at the time of
 * use. File View branches come and go per file, while the Data View is rebuilt as a whole. Map
 * entries have to go along with their items, since the tree control may reuse a deleted item's
 * handle.
 */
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
    // The kind of the branch item itself. The two after it are for its children: symbols of the
    // listed file, and those that name another file.
    TreeItemKind kind;
    TreeItemKind own;
    TreeItemKind elsewhere;

    TreeItemKind KindOf(const Symbol& symbol) const { return symbol.otherFile.empty() ? own : elsewhere; }
    bool Holds(TreeItemKind child) const { return child == own || child == elsewhere; }
};

using enum TreeItemKind;

constexpr Branch kFunctions{"Functions", Functions, Function, FunctionElsewhere};
constexpr Branch kVariables{"Variables", Variables, Variable, VariableElsewhere};
constexpr Branch kFileFunctions{"Functions", FileFunctions, FileFunction, FileFunctionElsewhere};
constexpr Branch kFileVariables{"Variables", FileVariables, FileVariable, FileVariableElsewhere};

// What a function or variable item stands for: the definition that it was made from, found again by
// its file, its name and its place among that file's definitions of the name. So the item stays good
// when the file is analyzed again, as the editors' lookups do, and leads nowhere once the file is gone.
struct ItemSymbol {
    std::string path;
    std::string name;
    size_t ordinal;  // among the listed functions, or variables, of the file that have the name
};

// The File View's items come and go with their file's expansion; the Data View's all go at once.
std::unordered_map<HTREEITEM, ItemSymbol> fileViewSymbols;
std::unordered_map<HTREEITEM, ItemSymbol> dataViewSymbols;

bool IsInFileView(const ProjectTree& tree) {
    return tree.Handle() == FileViewTree().Handle();
}

// Item handles are unique only within one tree control, hence a map for each.
std::unordered_map<HTREEITEM, ItemSymbol>& SymbolsOf(const ProjectTree& tree) {
    return IsInFileView(tree) ? fileViewSymbols : dataViewSymbols;
}

// Listing and finding again both ask IsListed. If they differed, the ordinals would count
// different symbols.
bool IsListed(const FunctionInfo&) {
    return true;
}
bool IsListed(const VariableInfo& variable) {
    return variable.IsPublic();
}

// One item for each listed symbol of the file, under the parent.
void ListSymbols(const TreeItem& parent, const Branch& branch, const ProjectFile& file, const auto& symbols,
                 auto label) {
    // The keys are views of the symbols' own names, so the analysis must not be replaced while
    // this runs.
    std::unordered_map<std::string_view, size_t> namesakes;
    for (const auto& symbol : symbols) {
        if (!IsListed(symbol)) continue;
        const HTREEITEM item =
            parent.tree.InsertTreeItem(parent.handle, label(symbol), branch.KindOf(symbol));
        // Two listed functions named Init get the ordinals 0 and 1, in the order of the analysis.
        SymbolsOf(parent.tree)[item] = {file.path, symbol.name, namesakes[symbol.name]++};
    }
}

void ListFunctions(const TreeItem& parent, const Branch& branch, const ProjectFile& file) {
    ListSymbols(parent, branch, file, AnalysisOf(file).symbols.functions, BuildSignatureText);
}

void ListVariables(const TreeItem& parent, const Branch& branch, const ProjectFile& file) {
    ListSymbols(parent, branch, file, AnalysisOf(file).symbols.variables,
                [](const VariableInfo& variable) { return variable.name; });
}

template <typename Record>
const Record* FindItemSymbol(const std::vector<Record>& symbols, const ItemSymbol& wanted) {
    size_t ordinal = 0;
    for (const Record& symbol : symbols) {
        // The order of the tests matters: the count goes up only for a listed symbol of the right
        // name. For ordinal 1 the first match compares 0 and moves on, and the second is returned.
        // If a new analysis has fewer of them, the result is null.
        if (IsListed(symbol) && symbol.name == wanted.name && ordinal++ == wanted.ordinal) return &symbol;
    }
    return nullptr;
}

// Keeps a root that is already there and drops its children. Their map entries are left to
// BuildDataView, which clears the map once both roots are empty.
TreeItem EmptyRoot(const Branch& branch) {
    const ProjectTree tree = DataViewTree();
    const HTREEITEM root = tree.Child(nullptr, branch.kind);
    tree.DeleteTreeChildren(root);
    return {tree, root ? root : tree.InsertTreeItem(nullptr, branch.label, branch.kind)};
}

void FillRoot(const TreeItem& root, const Branch& branch, auto list) {
    for (const ProjectFile* file : AllFiles(CurrentProject())) {
        if (!file->excluded) list(root, branch, *file);
    }
    // Sorted once after all files are in, so the symbols of different files end up mixed in one
    // order.
    root.tree.SortChildren(root.handle);
}

HTREEITEM AddFileBranch(const ProjectFile& file, const Branch& branch, auto list, HTREEITEM after) {
    const ProjectTree tree = FileViewTree();
    const HTREEITEM item = tree.InsertTreeItem(ItemOf(file), branch.label, branch.kind, after);
    list({tree, item}, branch, file);
    tree.SortChildren(item);
    return item;
}

void DeleteFileBranch(HTREEITEM file, const Branch& branch) {
    const ProjectTree tree = FileViewTree();
    const HTREEITEM item = tree.Child(file, branch.kind);
    if (!item) return;
    // The entries go first, because the children can't be listed any more once the branch is
    // deleted.
    for (const HTREEITEM child : tree.Children(item)) fileViewSymbols.erase(child);
    tree.Delete(item);
}

// Calls the action with the item's function or variable, if that is still known, and its file's path.
void WithSymbolOfItem(const TreeItem& item, auto action) {
    const auto& symbols = SymbolsOf(item.tree);
    const auto found = symbols.find(item.handle);
    // Items that stand for no symbol, such as the branches themselves, are not in the map and end
    // here.
    if (found == symbols.end()) return;
    const ProjectFile* file = FindProjectFile(CurrentProject(), found->second.path);
    if (!file) return;
    const SourceSymbols& analysis = AnalysisOf(*file).symbols;
    // Generic, because the two searches below return pointers to different record types. Null
    // means that the symbol is no longer in the analysis.
    const auto act = [&](const auto* symbol) {
        if (symbol) action(*symbol, DefiningPath(*file, *symbol));
    };
    // Functions and variables are numbered apart, so the item's kind has to choose the list in
    // which the ordinal counts. The map holds no other kinds, which is why the rest can be taken
    // for variables.
    if (kFunctions.Holds(item.Kind()) || kFileFunctions.Holds(item.Kind())) {
        act(FindItemSymbol(analysis.functions, found->second));
    } else {
        act(FindItemSymbol(analysis.variables, found->second));
    }
}

}  // namespace

// The roots are emptied before the option is looked at, so with the analysis turned off the view
// shows two bare roots. Only an explicit build brings the warning.
void BuildDataView(int count, AnalysisMode mode) {
    const TreeItem functions = EmptyRoot(kFunctions);
    const TreeItem variables = EmptyRoot(kVariables);
    dataViewSymbols.clear();
    if (!IsOn(Option::ProjectAnalysisEnabled)) {
        if (mode == AnalysisMode::Build) VurlWarning("Project Analysis Not Enabled");
        return;
    }
    // Has to come before the filling, which reads just what is stored on the files' records.
    AnalyzeProjectIfOpen(count, mode);
    FillRoot(functions, kFunctions, ListFunctions);
    FillRoot(variables, kVariables, ListVariables);
}

void AddFileAnalysisItems(ProjectFile& file) {
    if (!IsOn(Option::ProjectAnalysisEnabled) || !ItemOf(file)) return;
    // Expanding a file a second time would otherwise double its branches.
    RemoveFileAnalysisItems(file);
    // Empty also describes a source that was analyzed and has no symbols; such a file is built
    // again on each call.
    if (AnalysisOf(file).symbols.IsEmpty()) BuildFileDataBase(file);

    // Taken after the build, which puts a new analysis on the record.
    const SourceSymbols& symbols = AnalysisOf(file).symbols;
    HTREEITEM after = TVI_FIRST;
    if (!symbols.functions.empty()) {
        const HTREEITEM dependencies = FileViewTree().Child(ItemOf(file), Dependencies);
        // The functions go below the Dependencies item, or last if there is none, and the
        // variables branch then follows them.
        after = AddFileBranch(file, kFileFunctions, ListFunctions, dependencies ? dependencies : TVI_LAST);
    }
    if (!symbols.variables.empty()) AddFileBranch(file, kFileVariables, ListVariables, after);
}

void RemoveFileAnalysisItems(const ProjectFile& file) {
    const HTREEITEM item = ItemOf(file);
    if (!item) return;
    DeleteFileBranch(item, kFileFunctions);
    DeleteFileBranch(item, kFileVariables);
}

void GotoSymbolFromItem(const TreeItem& item) {
    WithSymbolOfItem(item,
                     [](const Symbol& symbol, std::string_view path) { ShowDefinition(symbol, path, path); });
}

// The generic lambda passes on the record's exact type, while going to a definition needs only the
// Symbol part that functions and variables share.
void SymbolPropertiesFromItem(const TreeItem& item) {
    WithSymbolOfItem(item,
                     [](const auto& symbol, std::string_view path) { ShowSymbolProperties(symbol, path); });
}

// Covers excluded files too, unlike the filling of the Data View. The roots themselves are deleted
// here, and the next BuildDataView inserts them again.
void CleanProjectDataBase() {
    const WaitCursor wait;
    const ScopedStatus status{LeftStatus, "Cleaning Project Data Base"};
    for (ProjectFile* file : AllFiles(CurrentProject())) {
        const std::string analysisFile = SbxFileName(file->path);
        const ScopedStatus name{MiddleStatus, analysisFile};
        // Were the file left on the disk, the next analysis could take its symbols from there
        // instead of running the compiler.
        RemoveFile(analysisFile);
        RemoveFileAnalysisItems(*file);
        FreeFileAnalysis(*file);
    }
    const ProjectTree tree = DataViewTree();
    for (const HTREEITEM root : tree.Children(nullptr)) tree.Delete(root);
    dataViewSymbols.clear();
}

}  // namespace vurl
