#include "search/text_search.h"

#include <gmock/gmock.h>

#include "tests/unit/support/fake_disk.h"

namespace vurl {
namespace {

using testing::ElementsAre;

TextSearch SearchFor(const Disk& disk, std::string_view text) {
    return {disk, PatternCompile(text).value(), [](std::string_view) {}};
}

// With each match in braces.
StringList Rows(const SearchResults& results) {
    StringList rows;
    for (int index = 0; index < results.RowCount(); ++index) {
        const ResultRow row = results.Row(index);
        std::string text{row.text};
        if (row.kind == ResultRow::Kind::Match) {
            text.insert(row.match.column + row.match.length, "}").insert(row.match.column, "{");
        }
        rows.push_back(CatStrings(row.prefix, text));
    }
    return rows;
}

TEST(TextSearch, ListsEveryMatchUnderItsFile) {
    FakeDisk disk;
    disk.Add("a.c", "none\r\n\r\nxxxx\r\nx\nx\n\txx");
    disk.Add("b.c", "x\n");
    TextSearch search = SearchFor(disk, "xx");
    search.SearchFiles({"a.c", "b.c", "a.c", "gone.c"}, nullptr);

    EXPECT_EQ(search.Summary(), "3 Files searched 4 matches in 1 Files");
    const SearchResults results = search.TakeResults();
    EXPECT_THAT(Rows(results), ElementsAre("File: a.c", "[3] {xx}xx", "[3] x{xx}x", "[3] xx{xx}",
                                           "[6] \t{xx}", "File: gone.c Could not be located or opened"));
    EXPECT_EQ(results.Row(4).path, "a.c");
    EXPECT_EQ(results.Row(4).lineNumber, 6);
}

// As File Grep does with a file that two of its patterns match.
TEST(TextSearch, SearchesAFileAsOftenAsItIsGiven) {
    FakeDisk disk;
    disk.Add("b.c", "x\n");
    TextSearch search = SearchFor(disk, "x");
    search.SearchEach({"b.c", "gone.c", "b.c"});
    EXPECT_EQ(search.Summary(), "3 Files searched 2 matches in 2 Files");
    EXPECT_THAT(Rows(search.TakeResults()),
                ElementsAre("File: b.c", "[1] {x}", "File: gone.c Could not be located or opened",
                            "File: b.c", "[1] {x}"));
}

TEST(TextSearch, GoesOnAfterAFileThatIsTooLargeForTheMemory) {
    struct : Disk {
        std::optional<std::string> Read(std::string_view path) const override {
            if (path == "huge.bin") throw std::bad_alloc{};
            return "x";
        }
        std::optional<FileTime> Time(std::string_view) const override { return std::nullopt; }
        std::vector<DirectoryEntry> List(std::string_view, std::string_view) const override { return {}; }
    } disk;
    TextSearch search = SearchFor(disk, "x");
    search.SearchFiles({"huge.bin", "a.c"}, nullptr);
    EXPECT_THAT(Rows(search.TakeResults()),
                ElementsAre("File: huge.bin Could not be located or opened", "File: a.c", "[1] {x}"));
}

TEST(TextSearch, BothKindsOfLineEndAreOneCharacter) {
    FakeDisk disk;
    disk.Add("a.c", "a;\r\n;b\r\nc;\n\nd;");
    const std::pair<std::string_view, StringList> cases[] = {
        {";$", {"File: a.c", "[1] a{;}", "[3] c{;}", "[5] d{;}"}},
        {";\\n", {"File: a.c", "[1] a{;}", "[3] c{;}"}},
        {";?", {"File: a.c", "[2] {;b}"}},
        {"^[a-c]^", {"File: a.c", "[1] {a};", "[3] {c};"}},
    };
    for (const auto& [pattern, rows] : cases) {
        TextSearch search = SearchFor(disk, pattern);
        search.SearchEach({"a.c"});
        EXPECT_EQ(Rows(search.TakeResults()), rows) << pattern;
    }
}

TEST(TextSearch, ALongLineIsOneLineAndIsKeptOnce) {
    FakeDisk disk;
    const std::string text(40, 'a');
    disk.Add("long.c", CatStrings(std::string(50'000, 'a'), "\n", text.substr(1), "\n", text, "\n"));
    TextSearch search = SearchFor(disk, text);
    search.SearchEach({"long.c"});

    const SearchResults results = search.TakeResults();
    ASSERT_EQ(results.RowCount(), 1 + 49'961 + 1);
    EXPECT_EQ(results.Row(1).text.data(), results.Row(49'961).text.data());
    EXPECT_EQ(results.Row(49'962).lineNumber, 3);
    EXPECT_EQ(results.WidestRow(8), 50'004);
}

TEST(TextSearch, FollowsIncludes) {
    FakeDisk disk;
    disk.Add("a.c", "  #include \"one.h\"\n#include <absent.h>\n#include <open.h key\n#include \"open.h>\n");
    disk.Add("b.c", "#include <one.h>\n// #include <open.h>\n#include <local.h>\n");
    disk.Add("inc\\one.h", "#include \"one.h\"\n#include \"local.h\"\nkey\n");
    disk.Add("inc\\open.h", "key\n");
    disk.Add("local.h", "key\n");
    TextSearch search = SearchFor(disk, "key");
    search.SearchFiles({"a.c", "b.c"}, [](char delimiter) { return delimiter == '"' ? "|inc" : "inc"; });

    const SearchResults results = search.TakeResults();
    EXPECT_THAT(Rows(results),
                ElementsAre("File: a.c", "[3] #include <open.h {key}", "File: inc\\one.h (Included) ",
                            "[3] {key}", "File: local.h (Included) ", "[1] {key}"));
    EXPECT_EQ(results.Row(3).path, "inc\\one.h");
}

}  // namespace
}  // namespace vurl
