/*
 * Checks how the editor picks a file type from a name, and which filter of an open dialog fits a
 * chosen file. The sample tools are installed first for the type test.
 */
#include "editor/file_type.h"

#include <gtest/gtest.h>

#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

TEST(FileType, FollowsTheName) {
    InstallSampleTools();
    using enum FileType;
    // Case is not simply ignored: A.LS is a listing, but the mixed a.Ls is not. Only the last
    // extension counts, so a.c.sav is Other.
    const std::pair<const char*, FileType> cases[] = {
        {"a.c", C},
        {"a.s", Assembler},
        {"A.H", Header},
        {"a.la", AbsoluteListing},
        {"A.LS", Listing},
        {"a.Ls", Other},
        {"a.lkf", LinkFile},
        {"a.c.sav", Other},
        {"Tips for Vurl", Other},
    };
    for (const auto& [name, type] : cases) EXPECT_EQ(FileTypeOfName(name), type) << name;
}

TEST(FileType, OpenDialogRemembersTheFilterOfTheChosenFile) {
    const FileFilters filters{{"", "*.cc;*.c"}, {"", "*.ls"}, {"", "*.l"}, AllFilesFilter()};
    // Indexes count from 1, and 4 is the catch-all. Patterns match in their own case and to the
    // end, so a.l passes over *.ls; the dot in the folder x.c is no extension.
    const std::pair<const char*, int> cases[] = {{"a.cc", 1}, {"A.C", 4},   {"a.Cc", 4},
                                                 {"a.l", 3},  {"a.txt", 4}, {"x.c\\makefile", 4}};
    for (const auto& [path, index] : cases) EXPECT_EQ(FilterIndexOfFile(filters, path), index) << path;
}

}  // namespace
}  // namespace vurl
