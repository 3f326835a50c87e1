#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace n16 {

// Replacement texts by macro name.
using Macros = std::map<std::string, std::string, std::less<>>;

// The truth of the expression of an #if; nothing when it is malformed or divides by zero.
// Macros with parameters are not expanded, so a call of one counts as malformed.
std::optional<bool> EvaluateCondition(std::string_view expression, const Macros& macros);

}  // namespace n16
