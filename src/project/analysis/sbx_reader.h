// Reads the analysis file (.sbx) that the compiler writes for a source.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"
#include "project/analysis/symbols.h"

namespace vurl {

struct AnalyzedSource {
    std::string_view path;
    std::string_view projectDirectory;
    bool absoluteNames = false;  // the names of other files are not made relative to the project

    // Whether a name stands for this source, in whatever spelling.
    bool IsNamedBy(std::string_view name) const;
};

struct SbxContents {
    SourceSymbols symbols;  // of a damaged file, as many as could be read
    StringList sources;     // the file that each module comes from, in lower case
    bool damaged = false;
    std::string complaint;  // about some kinds of damage, for the user
};

// Takes any bytes: time and memory stay in proportion to their number.
SbxContents ReadAnalysisFile(std::string_view bytes, const AnalyzedSource& source);

}  // namespace vurl
