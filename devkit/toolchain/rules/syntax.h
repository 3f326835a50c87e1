#pragma once

#include <string>
#include <vector>

#include "rules/preprocessor.h"

namespace n16 {

// Reports the first bracket that has no partner: after it, nothing can be told.
void CheckBrackets(const std::vector<SourceLine>& lines, Diagnostics& diagnostics);

// What a module offers to others: in C its functions that are not static, each with a leading
// underscore; in assembler the names of its `xdef` lines.
std::vector<std::string> PublicSymbols(const std::vector<SourceLine>& lines, Language language);

}  // namespace n16
