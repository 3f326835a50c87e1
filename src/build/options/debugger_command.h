// The command lines that start a debugger.
#pragma once

#include <string>
#include <string_view>

#include "base/disk.h"
#include "project/model/project.h"

namespace vurl {

// A debugger's command as the head of a command line that may be run from any directory. A command
// that names no file is a program on the search path, perhaps with arguments, and stays as it is.
std::string DebuggerProgram(std::string_view command, std::string_view currentDirectory, const Disk& disk);

// What follows the program: the options and, when the project has an output file, the directories
// of its sources and that file.
std::string DebuggerArguments(const ProjectRecord& project, std::string_view options,
                              std::string_view compilerIncludeDir);

}  // namespace vurl
