// Each edits a record's defines. After OK it marks the files that use them and renews the tree's items.
#pragma once

#include "project/model/project.h"

namespace vurl {

void EditDefines(ProjectRecord& project);
void EditDefines(ProjectGroup& group);
void EditDefines(ProjectFile& file);

}  // namespace vurl
