// The options of the compilers and the assemblers at their three levels: project, group and file.
// Each function runs the sheet, stores what was chosen and marks what has to be rebuilt.
#pragma once

#include <windows.h>

#include "build/tools/tool_definition.h"
#include "project/model/project.h"

namespace vurl {

// The options that a file gets when neither it nor its group has any.
void EditDefaultToolOptions(ToolDefinition& tool);
// The kind is Compiler or Assembler; with several tools of it, asks for which.
void EditGroupOptions(HWND owner, ProjectGroup& group, ToolKind kind);
// Does nothing for a file that is neither C nor assembler.
void EditFileOptions(HWND owner, ProjectFile& file);

}  // namespace vurl
