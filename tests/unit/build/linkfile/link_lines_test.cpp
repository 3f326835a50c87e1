/*
 * Takes the lines of a link file apart and puts them together again: segments, symbols, included
 * groups, object names and the section of one chip. Segments and symbols are checked as pairs of
 * parse and compose, so a line that is read and written back has to keep its meaning and whatever
 * text the parser didn't understand. Other tests gather lists of names from whole link files, and
 * lines from a project's files and groups.
 */
#include "build/linkfile/link_lines.h"

#include <gtest/gtest.h>

#include "build/linkfile/chip_file.h"
#include "build/linkfile/inserted_lines.h"
#include "build/linkfile/segment_definition.h"
#include "build/linkfile/symbol_definition.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

TEST(LinkLines, ArgumentsStayBetweenKeywordAndComment) {
    // The expected text shows the range in brackets. An underscore before them stands for
    // touchesKeyword, which is set where the range is empty and lies directly behind the keyword;
    // "+seg.text" already has an argument there and isn't flagged.
    const std::pair<std::string, const char*> cases[] = {
        {"+seg \t.text -k  # rom", "+seg \t[.text -k]  # rom"},
        {"+seg .text#rom", "+seg [.text]#rom"},
        {"+seg.text -k", "+seg[.text -k]"},
        {"+seg .text \r\n+seg .data", "+seg [.text ]\r\n+seg .data"},
        {"+seg\n.data", "+seg_[]\n.data"},
        {"+seg  ", "+seg  []"},
        {"+seg  # rom", "+seg_[]  # rom"},
    };
    for (auto [line, expected] : cases) {
        const ArgumentRange range = FindArguments(line, kSegmentKeyword.size());
        // The end goes in first: inserting at begin would shift it. The line is a copy, so the
        // table stays as it is.
        EXPECT_EQ(line.insert(range.end, "]").insert(range.begin, range.touchesKeyword ? "_[" : "["),
                  expected);
    }
    EXPECT_EQ(IncludedGroupName("\"io_2.grp\""), "io_2");
    EXPECT_EQ(IncludedGroupName("\".Vurl_Groups\\g.grp\""), "");
}

TEST(LinkLines, SegmentsComeBackWithEveryOption) {
    // Options are written back in one fixed order, whatever order they came in. The value of -f is
    // read as a C number and written in hexadecimal, so 010 becomes 0x8 and 10 becomes 0xa, while
    // -ds comes out in decimal (0x10 gives 16). Letters may share a dash: -xkncode is -x, -k and
    // -n code. Quotes that aren't needed go away, and so does the comment.
    const std::pair<const char*, const char*> cases[] = {
        {".t -id -it -iz -v -c -ck -pr -k -p 2 -w 9 -ds 3 -r 8 -x -s 7 -n 6 -f 5 -m 4 -o 3 -e 2 -b 1 -a 0",
         ".t -a 0 -b 1 -e 2 -o 3 -m 4 -f 0x5 -n 6 -s 7 -x -r 8 -ds 3 -w 9 -p 2 -k -pr -ck -c -v -id -it -iz"},
        {".bss -f 010 -ds0x10", ".bss -f 0x8 -ds 16"},
        {".bss -f0 -ds 0", ".bss -f 0x0"},
        {".text -xkncode -vb 0x10 --", ".text -b 0x10 -n code -x -k -v --"},
        {".text -kc", ".text -k -c"},
        {"\t'.text' -n \"my code\" -s -b #-q", ".text -n \"my code\" -s -b"},
        {".t -n '\"2' -s \"'rom\" -p 'a \"b'", ".t -n '\"2' -s \"'rom\" -p 'a \"b'"},
        {"  ", ""},
        // The scan stops at a word that is no option, and the rest stays as it was written.
        {".t -b 1 extra -n x", ".t -b 1 extra -n x"},
        {".t -f10 -- -k  'a  b'\t-n \"c\"  # d", ".t -f 0xa -- -k  'a  b'\t-n \"c\""},
        {".t - -k", ".t - -k"},
    };
    for (const auto& [written, expected] : cases) {
        const auto segment = ParseSegment(written);
        ASSERT_TRUE(segment) << written;
        EXPECT_EQ(ComposeSegment(*segment), expected);
    }
    const auto stray = ParseSegment(".t -b 1 extra -n x");
    EXPECT_EQ(stray->name, "");
    // The scan ended at "extra", so the -n behind it is plain text and sets no name.
    EXPECT_EQ(stray->rest, "extra -n x");
    // The dialog asks for an input that is empty.
    const auto noInput = ParseSegment("\"\" -b 1");
    EXPECT_EQ(noInput->input, "");
    EXPECT_EQ(noInput->physicalAddress, "1");
}

// What the dialog lets through is read back as it was typed; the rest it refuses.
TEST(LinkLines, SegmentValuesComeBackAsTyped) {
    // A value with a blank or a quote at its start needs quoting, and the quoting has to use the
    // kind of quote that the value doesn't hold. a"b'c holds both but has neither a blank nor a
    // quote in front, so it can go unquoted.
    for (const std::string value : {"a b", "'q", "\"q", "a\"b c", "a'b c", "a\"b'c", "x"}) {
        ASSERT_TRUE(CanBeWritten(value)) << value;
        const auto segment = ParseSegment(ComposeSegment({.input = value, .name = value}));
        ASSERT_TRUE(segment) << value;
        EXPECT_EQ(segment->input, value);
        EXPECT_EQ(segment->name, value);
        EXPECT_EQ(segment->rest, "");
    }
    // These need quoting and hold both kinds of quote, so no way of writing them is left.
    for (const char* value : {"a \"b'", "'a\"b", "\"a'"}) EXPECT_FALSE(CanBeWritten(value)) << value;
}

TEST(LinkLines, MalformedSegmentsAreRefused) {
    // The first word has to be an input, not an option. Unknown options, a number with letters
    // behind it and a -n without a value are refused as well. An open quote spoils the line even
    // behind the word that ends the scan, as in .t x 'open.
    for (const char* arguments : {"-n x", "+x", ".t -q", ".t +k", ".t -f 12z", ".t -n", ".t -n \"open",
                                  ".t x 'open", ".t \"-i \"", ".t '-i\t' x"}) {
        EXPECT_FALSE(ParseSegment(arguments)) << arguments;
    }
}

TEST(LinkLines, Symbols) {
    // Where a case gives no composed text, the pointer is null and the symbol has to come back
    // exactly as written. What follows the value is kept as the last field, such as "+2" or the h
    // of 1000h. The functions are matched by case: "End(s)" is no end() but a symbol named
    // "End(s".
    const struct {
        const char* written;
        SymbolDefinition symbol;
        const char* composed;
    } cases[] = {
        {"pc=@ .text", {"pc", SymbolKind::CurrentPc, ".text"}, "pc=@.text"},
        {"pc=@a)b c", {"pc", SymbolKind::CurrentPc, "a)b", " c"}},
        {"base=0X1f", {"base", SymbolKind::Absolute, "0X1f"}},
        {"base=1000h", {"base", SymbolKind::Absolute, "1000", "h"}},
        {"_stack = end( .bss )", {"_stack ", SymbolKind::End, ".bss"}, "_stack =end(.bss)"},
        {"a=pend(s)+2", {"a", SymbolKind::PhysicalEnd, "s", "+2"}},
        {"a=pstart(s", {"a", SymbolKind::PhysicalStart, "s"}, "a=pstart(s)"},
        {"a=size(s)", {"a", SymbolKind::Size, "s"}},
        {"a=start(s)", {"a", SymbolKind::Start, "s"}},
        {"a=End(s) - 1", {"a", SymbolKind::Symbol, "End(s", ") - 1"}},
        {"a=", {"a", SymbolKind::Symbol}},
        {"a=\x01\x7f\xa0 12", {"a", SymbolKind::Absolute, "12"}, "a=12"},
    };
    for (const auto& [written, symbol, composed] : cases) {
        EXPECT_EQ(ParseSymbol(written), symbol) << written;
        EXPECT_EQ(ComposeSymbol(symbol), composed ? composed : written);
    }
    EXPECT_FALSE(ParseSymbol("nothing"));
}

// An option or a definition without its word still gives an entry, an empty one.
TEST(LinkLines, ListsComeFromCommandsAndNotFromComments) {
    // The keyword is matched by case, so "+SEG" is passed over, and so is a line that starts with
    // "#".
    const StringList text = {"  +seg .TEXTS -n code -s rom # -n no",
                             "#+seg .no -n no",
                             "+seg .tex -ncode -n",
                             "+SEG .no",
                             "+seg own -n .BSS",
                             "+def a=1",
                             "\t+def b = 2",
                             "+def"};
    // Inputs of the text come first and the built-in ones follow. With .TEXTS in the list neither
    // .tex nor the built-in .text is added.
    EXPECT_EQ(Join(SegmentInputs(text), " "), ".TEXTS own .data .bss .bsct .ubsct .const .share .bit");
    // Names that occur twice stay twice. The .BSS of the text takes the place of the built-in
    // .bss, as case is ignored here.
    EXPECT_EQ(SegmentNamesAndSections(text),
              (StringList{"code", "code", "", ".BSS", ".text", ".data", ".bsct", ".ubsct", ".bit"}));
    EXPECT_EQ(SegmentSpaces(text), StringList{"rom"});
    EXPECT_EQ(SymbolNames(text), (StringList{"a", "b", ""}));
    // The blank at the start of the expected text is an empty first entry: the two lines without
    // an input share it.
    EXPECT_EQ(Join(SegmentInputs({"+seg # new", "+seg", "+seg .t -n x"}), " "),
              " .t .text .data .bss .bsct .ubsct .const .share .bit");
}

TEST(LinkLines, ProjectObjectsAndGroups) {
    InstallSampleTools();
    ProjectRecord project;
    ProjectGroup& io = InsertGroupSorted(project, &InsertGroupSorted(project, nullptr, "drivers"), "io");
    InsertProjectFile(project, &io, "src\\a.c").displayName = "a.c";
    ProjectFile& excluded = InsertProjectFile(project, nullptr, "src\\crt0.s");
    excluded.displayName = "crt0.s";
    excluded.excluded = true;
    // The excluded file is listed too, and comes first because it is in no group.
    EXPECT_EQ(ObjectLines(ProjectObjectNames(project)), "\"src\\crt0.o\"\n\"src\\a.o\"\n");
    // With an object directory set, the names lose their source directory.
    project.objectDirectory = "obj";
    EXPECT_EQ(ProjectObjectNames(project), (StringList{"crt0.o", "a.o"}));
    EXPECT_EQ(GroupLines(project, ListGroupNames(project)),
              "+inc \".Vurl_Groups\\drivers.grp\"\t\t# Add Files From Group: drivers\n"
              "+inc \".Vurl_Groups\\drivers.io.grp\"\t\t# Add Files From Group: drivers.io\n");

    // A project file may hold names that the tree refuses: the line names the group file as it is written.
    ProjectRecord odd;
    InsertGroupSorted(odd, &InsertGroupSorted(odd, nullptr, "Con"), "a:b");
    EXPECT_EQ(GroupLines(odd, ListGroupNames(odd)),
              "+inc \".Vurl_Groups\\Con_.grp\"\t\t# Add Files From Group: Con\n"
              "+inc \".Vurl_Groups\\Con_.a_b.grp\"\t\t# Add Files From Group: Con.a:b\n");
}

TEST(ChipFile, GivesOneChipsLines) {
    // "[A10]" starts like "[A1]" and must not be taken for it. A section ends at the next line
    // with an opening bracket, even "[open", which is no chip name itself.
    const char* text = "intro\n[A10]\nother\n[A1] note\r\n\"<LIBS>a\" <LIBS>\r\n\r\n[open\nno\n";
    EXPECT_EQ(ChipNames(text), (StringList{"A10", "A1"}));
    // <LIBS> is replaced where a quote stands before it; the second one, without a quote, stays.
    // Line ends come out as "\n".
    EXPECT_EQ(ChipLinkFile(text, "A1", "c:\\LIB"), "\"c:\\LIB\\a\" <LIBS>\n\n");
    // Without a directory the placeholder is left in place.
    EXPECT_EQ(ChipLinkFile(text, "A1", ""), "\"<LIBS>a\" <LIBS>\n\n");
}

}  // namespace
}  // namespace vurl
