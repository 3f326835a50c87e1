#pragma once

#include <optional>
#include <string_view>

#include "build/linkfile/symbol_definition.h"

namespace vurl {

// Lets the user change a symbol, or define a new one when none is given. The list offers what the
// text of the link file holds. Nothing after Cancel.
std::optional<SymbolDefinition> AskSymbol(std::string_view linkFile,
                                          const std::optional<SymbolDefinition>& symbol);

}  // namespace vurl
