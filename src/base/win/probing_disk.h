#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "base/disk.h"

namespace vurl {

// The real disk, for one who looks for many files in places where they may not be. Asking for a
// missing file can cost as much as listing its directory, so after a few such questions the names
// are listed once. A file made after that is not seen.
class ProbingDisk final : public Disk {
public:
    std::optional<std::string> Read(std::string_view path) const override;
    std::optional<FileTime> Time(std::string_view path) const override;
    std::vector<DirectoryEntry> List(std::string_view directory, std::string_view pattern) const override;

private:
    // The files of one directory with one extension.
    struct Place {
        int misses = 0;
        std::optional<std::unordered_set<std::string>> names;  // in lower case
    };

    mutable std::unordered_map<std::string, Place> places_;  // by their pattern
};

}  // namespace vurl
