// Finds functions and variables by name in what has been analyzed so far.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "project/analysis/symbols.h"
#include "project/model/project.h"

namespace vurl {

// Good until the file is analyzed again or removed.
template <typename Info>
struct Found {
    const ProjectFile& file;
    const Info& symbol;

    // Of the file that holds the definition.
    const std::string& Path() const { return symbol.otherFile.empty() ? file.path : symbol.otherFile; }
};

// Case matters, and of the variables only the public ones are found.
std::optional<Found<FunctionInfo>> FindFunctionNamed(const ProjectFile& file, std::string_view name);
std::optional<Found<VariableInfo>> FindVariableNamed(const ProjectFile& file, std::string_view name);

// A function before a variable, and a top-level file before the groups.
std::optional<Found<Symbol>> FindSymbolNamed(const ProjectRecord& project, std::string_view name);

// Here the groups come first. Empty when there is no such function.
std::string GetFunctionSignature(const ProjectRecord& project, std::string_view name);

}  // namespace vurl
