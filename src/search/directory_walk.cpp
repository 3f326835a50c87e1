#include "search/directory_walk.h"

#include <set>
#include <string>

#include "base/paths.h"

namespace vurl {
namespace {

// Some file systems have no identities worth the name, so only a link is judged by them. Asking
// for one costs a handle, so the asking waits for the first link.
struct Walk {
    const Disk& disk;
    StringList directories;
    std::set<FileIdentity> seen;
    size_t identified = 0;  // the first directories, whose identities are seen
    bool followingLinks = false;

    void Identify() {
        for (; identified < directories.size(); ++identified) {
            if (const auto identity = disk.Identity(directories[identified])) seen.insert(*identity);
        }
    }

    void Visit(const std::string& directory, bool behindLink) {
        followingLinks = followingLinks || behindLink;
        if (followingLinks) {
            Identify();
            const auto identity = disk.Identity(directory);
            const bool isNew = identity && seen.insert(*identity).second;
            if (behindLink && !isNew) return;
            ++identified;
        }
        directories.push_back(directory);
        for (const DirectoryEntry& entry : disk.List(directory, "*.*")) {
            if (entry.isDirectory) Visit(JoinPath(directory, entry.name), behindLink || entry.isLink);
        }
    }
};

}  // namespace

StringList DirectoriesToSearch(const Disk& disk, std::string_view directory, bool withSubdirectories) {
    if (!withSubdirectories) return {std::string{directory}};
    Walk walk{disk};
    walk.Visit(std::string{directory}, false);
    return walk.directories;
}

StringList FilesMatching(const Disk& disk, const StringList& directories, std::string_view pattern) {
    StringList paths;
    for (const std::string& directory : directories) {
        for (const DirectoryEntry& entry : disk.List(directory, pattern)) {
            // A file is its directory, a backslash and its name, so a directory typed with a backslash of
            // its own, a drive's root say, shows two.
            if (!entry.isDirectory) paths.push_back(CatStrings(directory, '\\', entry.name));
        }
    }
    return paths;
}

}  // namespace vurl
