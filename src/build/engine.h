// The commands that build the current project, or a piece of it.
#pragma once

#include "build/build_run.h"
#include "editor/edit_record.h"
#include "project/model/project.h"

namespace vurl {

// Rebuilds what is marked or out of date, and links. A Build also runs the filters and the utilities.
void BuildProject(BuildMode mode);
void RebuildProject();
// Links nothing.
void MakeGroupSources(ProjectGroup& group);
void LinkProject();

// Both first offer to save the file's editor, and compile whatever the dates say.
void CompileProjectFile(ProjectFile& file);
void CompileEditFile(EditRecord& edit);

}  // namespace vurl
