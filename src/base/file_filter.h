#pragma once

#include <string>
#include <vector>

namespace vurl {

// One entry of a file dialog's list of types.
struct FileFilter {
    std::string description;
    std::string patterns;

    bool operator==(const FileFilter&) const = default;
};

using FileFilters = std::vector<FileFilter>;

// "All Files(*.*)".
FileFilter AllFilesFilter();

// The form that Windows takes: each text ended by a NUL, and the string's own NUL after the last.
std::string FilterText(const FileFilters& filters);

}  // namespace vurl
