/*
 * Splits the arguments of a symbol line into name, kind, value and rest, and joins them again.
 * ParseSymbol tells the kind from how the text after the '=' begins, and SplitValue ends the value
 * at the first character that the kind does not accept. ComposeSymbol finds the function names in
 * the same table, but blanks skipped in parsing do not come back: "x= @ .text" is written as
 * "x=@.text".
 */
#include "build/linkfile/symbol_definition.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace vurl {
namespace {

struct SegmentFunction {
    SymbolKind kind;
    std::string_view opening;
};

// The '(' is part of each opening, so a symbol called "end_of_ram" is not taken for a function.
constexpr SegmentFunction kSegmentFunctions[] = {
    {SymbolKind::End, "end("},   {SymbolKind::PhysicalEnd, "pend("}, {SymbolKind::PhysicalStart, "pstart("},
    {SymbolKind::Size, "size("}, {SymbolKind::Start, "start("},
};

bool IsNameCharacter(char c) {
    return !IsSpace(c) && c != ')';
}

// After the '@' only white space ends the segment; the comment is no longer there.
bool IsSegmentCharacter(char c) {
    return !IsSpace(c);
}

// The value is the run of accepted characters at the start of the text.
void SplitValue(SymbolDefinition& symbol, SymbolKind kind, std::string_view text, bool (*accepts)(char)) {
    // For an absolute value "0x100+2" stops at the '+': the value is "0x100" and the rest "+2".
    const auto end = std::ranges::find_if_not(text, accepts);
    symbol.kind = kind;
    symbol.value.assign(text.begin(), end);
    symbol.rest.assign(end, text.end());
}

}  // namespace

std::optional<SymbolDefinition> ParseSymbol(std::string_view arguments) {
    const size_t equals = arguments.find('=');
    if (equals == arguments.npos) return std::nullopt;
    SymbolDefinition symbol{.name = std::string{NonBlank(arguments.substr(0, equals))}};

    // Whatever cannot be printed, and not white space alone, may stand between the '=' and the definition.
    std::string_view text = Trim(arguments.substr(equals + 1));
    // If nothing printable follows the '=', the text becomes empty and ends up in the last branch,
    // as a Symbol with an empty value.
    text.remove_prefix(static_cast<size_t>(std::ranges::find_if(text, IsGraphic) - text.begin()));
    const auto function =
        std::ranges::find_if(kSegmentFunctions, [&](auto each) { return text.starts_with(each.opening); });
    if (text.starts_with('@')) {
        SplitValue(symbol, SymbolKind::CurrentPc, NonBlank(text.substr(1)), IsSegmentCharacter);
    } else if (!text.empty() && IsDigit(text.front())) {
        SplitValue(symbol, SymbolKind::Absolute, text, IsHexDigitOrX);
    } else if (function != std::end(kSegmentFunctions)) {
        SplitValue(symbol, function->kind, NonBlank(text.substr(function->opening.size())), IsNameCharacter);
        // For "end(.bss)+2" the rest is ")+2" here, and "+2" once the ')' is removed. Without a
        // ')' everything is erased; min comes before the + 1 because npos + 1 would wrap to 0 and
        // erase nothing.
        symbol.rest.erase(0, std::min(symbol.rest.find(')'), symbol.rest.size()) + 1);
    } else {
        SplitValue(symbol, SymbolKind::Symbol, text, IsNameCharacter);
    }
    return symbol;
}

// The closing ')' is written for every function, even if the parsed line lacked it. Absolute and
// Symbol values look alike here, both directly after the '='.
std::string ComposeSymbol(const SymbolDefinition& symbol) {
    const auto function = std::ranges::find(kSegmentFunctions, symbol.kind, &SegmentFunction::kind);
    if (function != std::end(kSegmentFunctions)) {
        return CatStrings(symbol.name, '=', function->opening, symbol.value, ')', symbol.rest);
    }
    return CatStrings(symbol.name, symbol.kind == SymbolKind::CurrentPc ? "=@" : "=", symbol.value,
                      symbol.rest);
}

}  // namespace vurl
