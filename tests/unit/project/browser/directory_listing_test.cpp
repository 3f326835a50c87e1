/*
 * Lists the directories and files of a fake disk, checking order, patterns and duplicates.
 */
#include "project/browser/directory_listing.h"

#include <gtest/gtest.h>

#include "tests/unit/support/fake_disk.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

TEST(DirectoryListing, NamesEachEntryOnceWhateverItsCase) {
    InstallSampleTools();
    FakeDisk disk;
    for (const char* path : {"d\\Zeta.c", "d\\alpha.h", "d\\Beta.c", "d\\beta.o", "d\\out.abc", "d\\Sub.c\\x",
                             "d\\inc\\y.h", "stray.c"}) {
        disk.Add(path);
    }
    EXPECT_EQ(SubDirectoryNames(disk, "d"), (StringList{"inc", "Sub.c"}));
    // Beta.c matches both *.c and beta.c yet appears once, the empty pattern between the
    // semicolons adds nothing, and Sub.c is left out as a directory.
    EXPECT_EQ(FileNames(disk, "d", "*.c;;*.h;beta.c"), (StringList{"alpha.h", "Beta.c", "Zeta.c"}));
    EXPECT_EQ(FileNames(disk, "d", "").size(), 5u);
    EXPECT_EQ(ObjectFileNames(disk, "d"), (StringList{"beta.o", "out.abc"}));
    // An empty directory name lists nothing, not even stray.c.
    EXPECT_EQ(FileNames(disk, "", ""), StringList{});
}

}  // namespace
}  // namespace vurl
