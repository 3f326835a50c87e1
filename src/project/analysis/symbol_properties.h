// The property sheets of a function and of a variable. The path is that of the defining file.
#pragma once

#include <string_view>

#include "project/analysis/symbols.h"

namespace vurl {

void ShowSymbolProperties(const FunctionInfo& function, std::string_view path);
void ShowSymbolProperties(const VariableInfo& variable, std::string_view path);

}  // namespace vurl
