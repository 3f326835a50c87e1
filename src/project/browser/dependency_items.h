// The includes under a file's Dependencies item. Each level is read when it is opened, so that
// headers that include each other in many ways cost nothing.
#pragma once

#include "base/text.h"
#include "project/browser/project_tree.h"
#include "project/model/includes.h"
#include "project/model/project.h"

namespace vurl {

// The labels of the items directly under the file's Dependencies item, shown yet or not: the
// names with their delimiters.
StringList ListDependencyItems(const ProjectFile& file);

// Fills a file's Dependencies item, or an include item below it, anew.
void AddFileDependencies(HTREEITEM item, const ProjectFile& file);

// The name in the label of an include item, with its opening delimiter.
Include IncludeOfItem(HTREEITEM item);

}  // namespace vurl
