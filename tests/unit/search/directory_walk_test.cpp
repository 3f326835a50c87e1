/*
 * Checks which directories a search visits, in what order, and which files in them match.
 * DirectoriesToSearch yields the list that FilesMatching then filters by pattern. A second,
 * hand-made disk gives the walk a link that leads back to its start.
 */
#include "search/directory_walk.h"

#include <gmock/gmock.h>

#include <map>

#include "base/paths.h"
#include "tests/unit/support/fake_disk.h"

namespace vurl {
namespace {

using testing::ElementsAre;

TEST(DirectoryWalk, ListsFilesDirectoryByDirectory) {
    FakeDisk disk;
    for (const char* path :
         {"C:\\a\\b.c\\deep.c", "C:\\a\\one.c", "C:\\a\\one.h", "C:\\top.c", "C:\\z\\last.c"}) {
        disk.Add(path);
    }
    // The directory b.c fits the pattern too, but it is entered and not listed. A directory's own
    // files come before those below it. The first path has a doubled separator because the start
    // already ends in one.
    EXPECT_THAT(FilesMatching(disk, DirectoriesToSearch(disk, "C:\\", true), "*.c"),
                ElementsAre("C:\\\\top.c", "C:\\a\\one.c", "C:\\a\\b.c\\deep.c", "C:\\z\\last.c"));
    EXPECT_THAT(FilesMatching(disk, DirectoriesToSearch(disk, "C:\\a", false), "*.c"),
                ElementsAre("C:\\a\\one.c"));
}

// "up" leads from "sub" to the parent of "root", and "out" to a directory elsewhere.
class LinkedDisk final : public Disk {
public:
    std::optional<std::string> Read(std::string_view) const override { return std::nullopt; }
    std::optional<FileTime> Time(std::string_view) const override { return std::nullopt; }
    std::optional<FileIdentity> Identity(std::string_view path) const override {
        // The first letter differs for each of the four names, so a directory reached again by
        // another path shows the same identity.
        return FileIdentity{1, FileNamePart(path).front()};
    }
    std::vector<DirectoryEntry> List(std::string_view directory, std::string_view) const override {
        return entries_.at(FileNamePart(directory));
    }

private:
    const std::map<std::string_view, std::vector<DirectoryEntry>> entries_ = {
        {"root", {{"out", true, true}, {"sub", true}}},
        {"sub", {{"up", true, true}}},
        {"up", {{"root", true}}},
        {"out", {}},
    };
};

TEST(DirectoryWalk, FollowsLinksButNotInCircles) {
    EXPECT_THAT(DirectoriesToSearch(LinkedDisk{}, "root", true),
                ElementsAre("root", "root\\out", "root\\sub", "root\\sub\\up"));
}

}  // namespace
}  // namespace vurl
