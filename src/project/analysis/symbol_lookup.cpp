/*
 * Looks names up in the analyses already attached to the project's files. It starts no analysis,
 * so callers who need fresh results must bring them up to date first. Files that were never
 * analyzed simply have no symbols.
 */
#include "project/analysis/symbol_lookup.h"

#include "project/analysis/file_analysis.h"

namespace vurl {
namespace {

// Compares case as well. The pointer leads into the file's analysis and lasts no longer than that.
const FunctionInfo* FindFunctionNamed(const ProjectFile& file, std::string_view name) {
    for (const FunctionInfo& function : AnalysisOf(file).symbols.functions) {
        if (function.name == name) return &function;
    }
    return nullptr;
}

const VariableInfo* FindVariableNamed(const ProjectFile& file, std::string_view name) {
    for (const VariableInfo& variable : AnalysisOf(file).symbols.variables) {
        // Variables that are not public are passed over, even if the name matches.
        if (variable.IsPublic() && variable.name == name) return &variable;
    }
    return nullptr;
}

}  // namespace

const std::string& DefiningPath(const ProjectFile& file, const Symbol& symbol) {
    return symbol.otherFile.empty() ? file.path : symbol.otherFile;
}

std::optional<FoundSymbol> FindSymbolNamed(const ProjectRecord& project, std::string_view name) {
    const std::vector<const ProjectFile*> files = AllFiles(project, WalkOrder::TopLevelFirst);
    for (const ProjectFile* file : files) {
        if (const FunctionInfo* function = FindFunctionNamed(*file, name)) return {{*file, *function}};
    }
    // A second round, so that a function in the last file wins over a variable in the first.
    for (const ProjectFile* file : files) {
        if (const VariableInfo* variable = FindVariableNamed(*file, name)) return {{*file, *variable}};
    }
    return std::nullopt;
}

std::string GetFunctionSignature(const ProjectRecord& project, std::string_view name) {
    // This order differs from that of FindSymbolNamed, so if two files define the name, the two
    // may pick different ones. An unknown name gives an empty text.
    for (const ProjectFile* file : AllFiles(project, WalkOrder::GroupsFirst)) {
        if (const FunctionInfo* function = FindFunctionNamed(*file, name))
            return BuildSignatureText(*function);
    }
    return {};
}

}  // namespace vurl
