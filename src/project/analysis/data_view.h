// The functions and variables of the analysis as items of the project trees.
#pragma once

#include "project/analysis/analysis.h"
#include "project/browser/project_tree.h"
#include "project/model/project.h"

namespace vurl {

// Brings the analysis up to date as AnalyzeProjectIfOpen does, and fills the Data View.
void BuildDataView(int count, AnalysisMode mode);

// The "Functions" and "Variables" children of a source file's item: added before the item
// expands, and removed after it has collapsed.
void AddFileAnalysisItems(ProjectFile& file);
void RemoveFileAnalysisItems(const ProjectFile& file);

// For a function or variable item of either tree. Any other item is ignored.
void GotoSymbolFromItem(const TreeItem& item);
void SymbolPropertiesFromItem(const TreeItem& item);

// Deletes the open project's analysis files, and all that was read from them.
void CleanProjectDataBase();

}  // namespace vurl
