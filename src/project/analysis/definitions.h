// Takes the user to the definition of a function or a variable.
#pragma once

#include <string_view>

#include "project/analysis/symbols.h"

namespace vurl {

// Selects the name in the file's editor. The title is for an editor that has to be opened.
void ShowDefinition(const Symbol& symbol, std::string_view path, std::string_view title);

// Both first bring the analysis up to date, whether the Project Analysis option is on or not.
bool IsKnownSymbol(std::string_view name);
void GotoSymbolDefinition(std::string_view name);

}  // namespace vurl
