#pragma once

#include <string>
#include <vector>

#include "rules/diagnostics.h"
#include "rules/image.h"
#include "rules/text.h"

namespace n16 {

struct LinkResult {
    Image executable{ImageKind::Executable, {}};  // the modules of the objects; libraries add none
    std::vector<std::string> definitions;         // the commands other than +inc, for the map
};

// Follows a link command file and those it includes. An object or library is looked for as it is
// named, then in each directory: there also without its own path, as the driver's -co leaves it.
LinkResult Link(const std::string& commandFile, const std::vector<std::string>& directories,
                const FileReader& readFile, Diagnostics& diagnostics);

}  // namespace n16
