#pragma once

#include <optional>

#include "base/text.h"
#include "build/linkfile/symbol_definition.h"

namespace vurl {

// Lets the user change a symbol, or define a new one when none is given. The list offers what the
// lines of the link file hold. Nothing after Cancel.
std::optional<SymbolDefinition> AskSymbol(const StringList& linkFile,
                                          const std::optional<SymbolDefinition>& symbol);

}  // namespace vurl
