#include "project/browser/directory_listing.h"

#include <map>

#include "build/tools/file_classes.h"

namespace vurl {
namespace {

constexpr std::string_view kEverything = "*.*";

StringList Names(const Disk& disk, std::string_view directory, std::string_view patterns, bool directories) {
    if (directory.empty()) return {};
    std::map<std::string, std::string> sorted;
    for (const std::string_view pattern : Split(patterns, ";")) {
        if (pattern.empty()) continue;
        for (const DirectoryEntry& entry : disk.List(directory, pattern)) {
            if (entry.isDirectory == directories) sorted.emplace(LowerCase(entry.name), entry.name);
        }
    }
    StringList names;
    for (auto& [key, name] : sorted) names.push_back(std::move(name));
    return names;
}

}  // namespace

StringList SubDirectoryNames(const Disk& disk, std::string_view directory) {
    return Names(disk, directory, kEverything, true);
}

StringList FileNames(const Disk& disk, std::string_view directory, std::string_view patterns) {
    return Names(disk, directory, patterns.empty() ? kEverything : patterns, false);
}

StringList ObjectFileNames(const Disk& disk, std::string_view directory) {
    StringList names = FileNames(disk, directory, kEverything);
    std::erase_if(names, [](const std::string& name) { return !IsObjName(name) && !IsExecName(name); });
    return names;
}

}  // namespace vurl
