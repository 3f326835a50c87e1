/*
 * Builds a file from a string of flag letters and checks the tree item it gets, and the one its
 * pending work gives the source files node above it.
 */
#include "project/browser/item_states.h"

#include <gtest/gtest.h>

namespace vurl {
namespace {

using Kind = TreeItemKind;

TEST(ItemStates, TheWeightiestStateShowsOnTheFileAndAboveIt) {
    struct Case {
        std::string_view flags;  // e exists, s stale, m marked, x excluded, g in a group
        Kind file;
        Kind sourceFiles;
    };
    // Missing outweighs excluded, then come stale and marked. An excluded file passes no work
    // upwards. A missing one does so when it is stale and in a group: "sm" leaves the node plain,
    // "sg" makes it stale.
    constexpr Case kCases[] = {
        {"e", Kind::File, Kind::SourceFiles},
        {"em", Kind::MarkedFile, Kind::MarkedSourceFiles},
        {"esm", Kind::StaleFile, Kind::StaleSourceFiles},
        {"esmxg", Kind::ExcludedFile, Kind::SourceFiles},
        {"xsg", Kind::MissingFile, Kind::SourceFiles},
        {"sm", Kind::MissingFile, Kind::SourceFiles},
        {"sg", Kind::MissingFile, Kind::StaleSourceFiles},
    };
    ProjectGroup group;
    for (const auto& [flags, fileKind, sourceFilesKind] : kCases) {
        ProjectFile file;
        file.exists = Contains(flags, "e");
        file.outOfDate = Contains(flags, "s");
        file.marked = Contains(flags, "m");
        file.excluded = Contains(flags, "x");
        file.group = Contains(flags, "g") ? &group : nullptr;
        EXPECT_EQ(FileItemKind(file), fileKind) << flags;
        EXPECT_EQ(SourceFilesItemKind(PendingWorkOf(file)), sourceFilesKind) << flags;
    }
}

}  // namespace
}  // namespace vurl
