// The arguments of a "+def" line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vurl {

enum class SymbolKind { CurrentPc, Absolute, End, PhysicalEnd, PhysicalStart, Size, Start, Symbol };

struct SymbolDefinition {
    std::string name;  // with the blanks in front of its '='
    SymbolKind kind = SymbolKind::Absolute;
    std::string value;  // a number, a segment or another symbol
    std::string rest;   // what follows the definition, as the "+2" of "end(.bss)+2"

    bool operator==(const SymbolDefinition&) const = default;
};

// Nothing without a '='.
std::optional<SymbolDefinition> ParseSymbol(std::string_view arguments);

std::string ComposeSymbol(const SymbolDefinition& symbol);

}  // namespace vurl
