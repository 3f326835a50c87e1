#include "project/analysis/symbol_lookup.h"

#include "project/analysis/file_analysis.h"

namespace vurl {

std::optional<Found<FunctionInfo>> FindFunctionNamed(const ProjectFile& file, std::string_view name) {
    for (const FunctionInfo& function : AnalysisOf(file).symbols.functions) {
        if (function.name == name) return {{file, function}};
    }
    return std::nullopt;
}

std::optional<Found<VariableInfo>> FindVariableNamed(const ProjectFile& file, std::string_view name) {
    for (const VariableInfo& variable : AnalysisOf(file).symbols.variables) {
        if (variable.IsPublic() && variable.name == name) return {{file, variable}};
    }
    return std::nullopt;
}

std::optional<Found<Symbol>> FindSymbolNamed(const ProjectRecord& project, std::string_view name) {
    const std::vector<const ProjectFile*> files = AllFiles(project, WalkOrder::TopLevelFirst);
    for (const ProjectFile* file : files) {
        if (const auto function = FindFunctionNamed(*file, name)) return {{*file, function->symbol}};
    }
    for (const ProjectFile* file : files) {
        if (const auto variable = FindVariableNamed(*file, name)) return {{*file, variable->symbol}};
    }
    return std::nullopt;
}

std::string GetFunctionSignature(const ProjectRecord& project, std::string_view name) {
    for (const ProjectFile* file : AllFiles(project, WalkOrder::GroupsFirst)) {
        if (const auto function = FindFunctionNamed(*file, name)) return BuildSignatureText(function->symbol);
    }
    return {};
}

}  // namespace vurl
