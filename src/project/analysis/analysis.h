// The project analysis: has the compiler describe each C source, and keeps the result on its record.
#pragma once

#include <optional>

#include "project/model/project.h"

namespace vurl {

enum class AnalysisMode {
    ReadOnly,  // takes the analysis files that are up to date
    Build,     // also runs the compiler for the others
};

// The number of sources whose analysis is out of date. When they are many the user is asked first;
// nothing then means No.
std::optional<int> AskRebuildDataBase();

// A count above 0 is the total of a progress dialog.
void AnalyzeProjectIfOpen(int count, AnalysisMode mode);
// Analyzes one source now, whatever is known of it. Other kinds of file are left alone.
void BuildFileDataBase(ProjectFile& file);

}  // namespace vurl
