#pragma once

#include <map>
#include <mutex>
#include <string>

#include "base/disk.h"

namespace vurl {

// A disk in memory. Like Windows it ignores case; its current directory is C:\work.
class FakeDisk final : public Disk {
public:
    // Directories exist through the files in them.
    void Add(std::string_view path, std::string bytes = "", FileTime time = 1);
    int TimesRead(std::string_view path) const;

    std::optional<std::string> Read(std::string_view path) const override;
    std::optional<FileTime> Time(std::string_view path) const override;
    // A pattern is "*", "*.*", a '*' before an ending, or a whole name.
    std::vector<DirectoryEntry> List(std::string_view directory, std::string_view pattern) const override;

private:
    struct File {
        std::string path;
        std::string bytes;
        FileTime time;
        mutable int reads = 0;
    };

    const File* Find(std::string_view path) const;

    std::map<std::string, File> files_;
    mutable std::mutex readsMutex_;  // for the threads of a ReadAheadDisk
};

}  // namespace vurl
