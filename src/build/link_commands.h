// The command lines of the linker and the librarian.
#pragma once

#include <string>
#include <string_view>

#include "project/model/project.h"

namespace vurl {

constexpr std::string_view kLibrarianListFile = ".Vurl_Temp\\filelist.dat";

// The two differ in the bank option.
enum class LinkOccasion { Build, Alone };

// The bank size is the host's: 0 for a target without banks.
std::string LinkerCommand(const ProjectRecord& project, int bankSize, LinkOccasion occasion);

std::string LibrarianCommand(const LibrarianSettings& settings);
// What kLibrarianListFile must hold for that command.
std::string LibrarianFileList(const ProjectRecord& project);

}  // namespace vurl
