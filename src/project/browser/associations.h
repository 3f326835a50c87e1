// Which program opens which kind of file, as the system knew it at start-up.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "base/win/handles.h"

namespace vurl {

struct FileAssociation {
    std::string extension;  // with its point, in lower case
    std::string program;
    UniqueIcon icon;
    int image = 0;  // set when the trees' image list takes the icon
};

// Reads the registry and WIN.INI, and changes neither. What has no program or no icon is left out.
void LoadFileAssociations();
// The last one found comes first.
std::deque<FileAssociation>& FileAssociationList();

// The first one whose extension ends the name, or null. Case matters.
const FileAssociation* FindAssociation(std::string_view name);
bool HasAssociation(std::string_view name);
// False when the file has no program, or when that could not be started.
bool OpenWithAssociation(std::string_view path);

}  // namespace vurl
