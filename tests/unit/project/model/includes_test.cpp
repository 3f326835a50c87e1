/*
 * Checks how include lines are found in C and assembler sources, and how they become the indented
 * tree of the dependency file. The trees are built from a fake disk whose headers include one
 * another, so the tests show both the layout and where the descent ends.
 */
#include "project/model/includes.h"

#include <gmock/gmock.h>

#include "tests/unit/support/fake_disk.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

TEST(Includes, AreFoundLineByLine) {
    using enum IncludeSyntax;
    // C and LowerCaseAssembler want the word in lower case, while Assembler takes either. A byte
    // order mark before the first # is skipped. Names with unlike delimiters, empty names and
    // macro names yield nothing.
    const struct {
        IncludeSyntax syntax;
        const char* text;
        const char* found;
    } cases[] = {
        {C, "#include \"a.h\"\r\n \t# \tinclude<sys/b.h> // \"c.h\"", "\"a.h\" <sys/b.h>"},
        {C, "\xEF\xBB\xBF#include \"first.h\"", "\"first.h\""},
        {C, "#INCLUDE \"a.h\"\ninclude \"b.h\"\n// #include \"c.h\"\n#include NAME\n#\n#include", ""},
        {C, "#include \"a.h>\n#include <b.h\"\n#include \"\"\n#include \"", ""},
        {Assembler, "  INCLUDE \"A.inc\"\n\tinclude <defs.inc>\n#include \"c.h\"", "\"A.inc\" <defs.inc>"},
        {LowerCaseAssembler, "  INCLUDE \"A.inc\"\n\tinclude <defs.inc>", "<defs.inc>"},
    };
    for (const auto& [syntax, text, found] : cases) {
        StringList texts;
        for (const Include& include : ParseIncludes(text, syntax)) texts.push_back(include.Text());
        EXPECT_EQ(Join(texts, " "), found) << text;
    }
}

TEST(Includes, TheDependencyFileListsGroupsFirstAndStopsAtCycles) {
    InstallSampleTools();
    ProjectRecord project;
    ProjectGroup& group = InsertGroupSorted(project, nullptr, "G");
    InsertProjectFile(project, nullptr, "a.c");
    InsertProjectFile(project, &InsertGroupSorted(project, &group, "Sub"), "notes.txt");
    InsertProjectFile(project, &group, "z.s");
    FakeDisk disk;
    disk.Add("a.c", "#include \"x.h\"\n#include <missing.h>\n#include \"y.h\"");
    disk.Add("x.h", "#include \"y.h\"");
    disk.Add("y.h", "#include \"x.h\"");
    disk.Add("z.s", " include \"z.inc\"");
    disk.Add("notes.txt", "#include \"x.h\"");

    // Two tabs mark a direct include and each level adds one. Below a.c, x.h leads to y.h and back
    // to x.h, which is printed again but not opened. The file missing.h is listed though the disk
    // lacks it, and notes.txt gets no tree although it holds an include line.
    EXPECT_EQ(DependencyFileText(project, disk),
              "\nz.s\n\t\tz.inc\n"
              "\nnotes.txt\n"
              "\na.c\n\t\tx.h\n\t\t\ty.h\n\t\t\t\tx.h\n\t\tmissing.h\n\t\ty.h\n\t\t\tx.h\n\t\t\t\ty.h\n");
}

// Eight headers that include one another would give each source over a hundred thousand lines.
TEST(Includes, TheDependencyFileShowsEachHeaderOnceWhereThePathsWouldNotEnd) {
    InstallSampleTools();
    ProjectRecord project;
    InsertProjectFile(project, nullptr, "a.c");
    InsertProjectFile(project, nullptr, "b.c");
    FakeDisk disk;
    constexpr int kHeaders = 8;
    std::string all;
    // Each header includes all eight, itself among them.
    for (int header = 0; header < kHeaders; ++header) all += CatStrings("#include \"h", header, ".h\"\n");
    for (int header = 0; header < kHeaders; ++header) disk.Add(CatStrings('h', header, ".h"), all);
    disk.Add("a.c", "#include \"h0.h\"");
    disk.Add("b.c", "#include \"h7.h\"\n#include \"h7.h\"");

    const std::string text = DependencyFileText(project, disk);
    EXPECT_LT(SplitLines(text).size(), 200u);
    // A header is shown with its includes once for each source; after that it stands alone.
    const auto timesExpanded = [](std::string_view tree, std::string_view header) {
        const auto rows = SplitLines(tree);
        int times = 0;
        for (size_t row = 0; row + 1 < rows.size(); ++row) {
            // The header names are equally long, so a longer next row can only be one that is
            // indented further, which means that this header was expanded.
            times += NonBlank(rows[row]) == header && rows[row + 1].size() > rows[row].size();
        }
        return times;
    };
    // The source b.c comes last, so the text from its heading to the end is its tree alone. It
    // includes h7.h twice, and still h7.h may be expanded just once.
    const std::string_view treeOfB = std::string_view{text}.substr(text.find("\nb.c\n"));
    for (int header = 0; header < kHeaders; ++header) {
        EXPECT_EQ(timesExpanded(treeOfB, CatStrings('h', header, ".h")), 1) << header;
    }
    // Within h0.h its own name comes first and stands alone; h1.h is then opened, and h0.h stands
    // alone there too.
    EXPECT_THAT(text, testing::StartsWith("\na.c\n\t\th0.h\n\t\t\th0.h\n\t\t\th1.h\n\t\t\t\th0.h\n"));
}

}  // namespace
}  // namespace vurl
