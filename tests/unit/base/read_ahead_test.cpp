/*
 * Checks that reading ahead changes only when the disk is read, not what the caller gets. Files
 * are asked for out of order, repeatedly, off the list or not at all, and the fake disk counts the
 * reads.
 */
#include "base/read_ahead.h"

#include <gtest/gtest.h>

#include "tests/unit/support/fake_disk.h"

namespace vurl {
namespace {

TEST(ReadAheadDisk, GivesWhatTheDiskWouldInAnyOrderOfAsking) {
    FakeDisk disk;
    // The block ends the reader's life before the counts are checked, so no read can still be
    // under way.
    for (const char* name : {"a.c", "b.c", "c.c", "d.c", "x.h"}) disk.Add(name, CatStrings("text of ", name));
    {
        const ReadAheadDisk ahead{disk, {"a.c", "b.c", "gone.c", "c.c", "a.c", "d.c"}};
        EXPECT_EQ(ahead.Read("a.c"), "text of a.c");
        EXPECT_EQ(ahead.Read("gone.c"), std::nullopt);
        EXPECT_EQ(ahead.Read("x.h"), "text of x.h");
        EXPECT_EQ(ahead.Read("b.c"), "text of b.c");  // passed over
        EXPECT_EQ(ahead.Read("a.c"), "text of a.c");
        EXPECT_EQ(ahead.Read("a.c"), "text of a.c");
        EXPECT_EQ(ahead.Time("x.h"), 1);
    }
    // The list holds a.c twice, and the third request needs a read of its own.
    EXPECT_EQ(disk.TimesRead("a.c"), 3);
    // Never asked for, so read only if the readers came to it before the end.
    EXPECT_LE(disk.TimesRead("d.c"), 1);
}

TEST(ReadAheadDisk, KeepsUpWithALongList) {
    FakeDisk disk;
    StringList paths;
    for (int file = 0; file < 2000; ++file) {
        paths.push_back(CatStrings("f", file, ".c"));
        disk.Add(paths.back(), std::string(file % 97, 'x') + std::to_string(file));
    }
    const ReadAheadDisk ahead{disk, paths};
    // The step is 1 or 2, giving 0, 1, 3, 4, 6, 7 and so on, so every third file is passed over.
    for (int file = 0; file < 2000; file += 1 + file % 3) {
        ASSERT_EQ(ahead.Read(paths[file]), std::string(file % 97, 'x') + std::to_string(file));
    }
}

}  // namespace
}  // namespace vurl
