// Finds functions and variables by name in what has been analyzed so far.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "project/analysis/symbols.h"
#include "project/model/project.h"

namespace vurl {

// The file that holds the definition of one of a project file's symbols.
const std::string& DefiningPath(const ProjectFile& file, const Symbol& symbol);

// Good until the file is analyzed again or removed.
struct FoundSymbol {
    const ProjectFile& file;
    const Symbol& symbol;

    const std::string& Path() const { return DefiningPath(file, symbol); }
};

// A function before a variable, and a top-level file before the groups. Case matters, and of the
// variables only the public ones are found.
std::optional<FoundSymbol> FindSymbolNamed(const ProjectRecord& project, std::string_view name);

// Here the groups come first. Empty when there is no such function.
std::string GetFunctionSignature(const ProjectRecord& project, std::string_view name);

}  // namespace vurl
