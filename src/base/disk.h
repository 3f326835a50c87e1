#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vurl {

// A modification time at the file system's full resolution: steps of 100 ns since 1970.
using FileTime = std::int64_t;

constexpr FileTime kFileTimePerSecond = 10'000'000;

// The same for every path that leads to one file or directory: its volume, and its number there.
using FileIdentity = std::pair<std::uint32_t, std::uint64_t>;

struct DirectoryEntry {
    std::string name;
    bool isDirectory = false;
    bool isLink = false;  // a junction or symbolic link
    FileTime time = 0;
};

// All that a rule may know of the disk. RealDisk (base/win/files.h) is the real one; the tests
// have one in memory. Relative paths start at the current directory.
class Disk {
public:
    virtual ~Disk() = default;

    // The file's bytes; nothing when it cannot be read.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    // Nothing when there is no such file.
    virtual std::optional<FileTime> Time(std::string_view path) const = 0;
    // Nothing when the disk cannot tell.
    virtual std::optional<FileIdentity> Identity(std::string_view /*path*/) const { return std::nullopt; }
    // The entries that match a pattern such as "*.c", in the file system's order, without "." and
    // ".." and without the hidden, system and temporary ones.
    virtual std::vector<DirectoryEntry> List(std::string_view directory, std::string_view pattern) const = 0;
};

}  // namespace vurl
