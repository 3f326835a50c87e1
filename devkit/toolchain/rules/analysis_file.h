#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/definitions.h"

namespace n16 {

// The bytes of a source's analysis file (.sbx): one module for the source, and one for each included
// file that defines something. Nothing when the format's 65535 labels are too few.
std::optional<std::string> FormatAnalysisFile(const std::string& source,
                                              const std::vector<Definition>& definitions);

}  // namespace n16
