// The target description files of an installation: profiles, named after their target, in nested folders.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/disk.h"
#include "project/model/project.h"

namespace vurl {

// The built-in target, which has no description.
TargetChoice GenericTarget();

std::string TargetDescriptionPath(std::string_view installDirectory, const TargetChoice& target);

// A target, or a folder of them.
struct TargetEntry {
    std::string name;       // in upper case
    std::string directory;  // where it lies, relative to the install directory
    bool isFolder = false;
    std::vector<TargetEntry> entries;  // of a folder, in the file system's order
};

// A file counts when its [TARGET] Name agrees with its file name.
std::vector<TargetEntry> ScanTargetDirectory(const Disk& disk, std::string_view installDirectory,
                                             std::string_view directory);

// The lines below a header such as "[LINK]" as they stand, each ended by a line feed. Nothing when
// the section is missing or blank.
std::optional<std::string> DescriptionSection(std::string_view description, std::string_view header);

}  // namespace vurl
