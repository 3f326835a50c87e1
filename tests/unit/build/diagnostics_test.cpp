/*
 * Feeds literal tool output to the parsers and compares the counts, the summary text, the source
 * positions and the moves between diagnostic lines. Two families of lines matter: those marked by
 * a keyword at their start, which HasDiagnostics reports, and driver messages, which count as
 * errors wherever they stand in a line. The text is read both raw and after ParseErrorFile has
 * split it into ErrorLines, and the two ways have to agree. FailureNote then builds on the result
 * of ToolErrorsOf.
 */
#include "build/diagnostics.h"

#include <gtest/gtest.h>

#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

TEST(Diagnostics, LinesCountByTheirKind) {
    // The two results are independent: "cc: command line too long" counts as an error and yet
    // doesn't bar the link. "#error" and "can't open" need the start of a line, so neither the
    // indented "#error" nor "cc: can't open" counts. With nothing counted the summary is empty,
    // not a line of zeros.
    const struct {
        const char* line;
        const char* summary;
        bool barsTheLink;
    } cases[] = {
        {"#error cp f.c:1 x", " 1 Error(s), 0 Warnings(s) ", true},
        {"#warning cp f.c:1 X redefined\r\nf.c:", " 0 Error(s), 1 Warnings(s) ", true},
        {"f.c:\ncan't open f.c\n", " 1 Error(s), 0 Warnings(s) ", true},
        {"cc: command line too long", " 1 Error(s), 0 Warnings(s) ", false},
        {" #error indented\ncc: can't open", "", false},
        {"", "", false},
    };
    for (const auto& [line, summary, barsTheLink] : cases) {
        EXPECT_EQ(ErrorSummary(CountErrors(ParseErrorFile(line))), summary) << line;
        EXPECT_EQ(HasDiagnostics(line), barsTheLink) << line;
    }
}

TEST(Diagnostics, ADriverMessageCountsWhereverItStands) {
    const char* messages[] = {
        "too many ",      "unknown option",        "invalid number",       "argument list overflow",
        "no memory",      "too long in file ",     "no command found in ", "unmatched ",
        "unknown macro ", "command line too long", "invalid option ",      "bad macro definition",
        " redefined",     " are exclusive",        " execution failed",    "unknown file type ",
    };
    for (const std::string message : messages) {
        // Moves the message through the first 20 columns, with an x behind it so that it doesn't
        // end the line either.
        for (size_t before = 0; before < 20; ++before) {
            const std::string line = std::string(before, 'x') + message + "x";
            EXPECT_EQ(CountErrors(line).errors, 1) << line;
            EXPECT_EQ(CountErrors(ParseErrorFile(line)).errors, 1) << line;
        }
        // A message that ends in a space needs that space: "too many" at the end of a line, with
        // the space on the next one, counts nothing.
        const std::string cut = message.substr(0, message.size() - 1);
        EXPECT_EQ(CountErrors(cut + "\n" + message.back()).errors, 0) << "split over two lines: " << cut;
    }
}

// However long a line, every reader takes it whole: what a tool wrote far into a line is not a
// diagnostic of its own.
TEST(Diagnostics, ALongLineStaysOneLine) {
    // A reader that broke lines after 511 characters would find "#error" at the start of a piece
    // and count it.
    const std::string lateError = std::string(511, 'x') + "#error cp f.c:3 late";
    // The message fills columns 505 to 525, so the same reader would cut it in two and miss it.
    const std::string lateMessage = std::string(505, 'x') + "command line too long";  // across 511
    const struct {
        std::string text;
        size_t rows;
        int errors;
        bool barsTheLink;
    } cases[] = {
        {lateError, 1, 0, false},
        {lateError + "\r\n#warning cp f.c:4 w\r\n", 2, 0, true},
        {"#error " + std::string(600, 'x') + "\r\n\r\nlast", 3, 1, true},
        {lateMessage, 1, 1, false},
        {std::string(70'000, 'x') + "\nno memory", 2, 1, false},
    };
    for (const auto& [text, rows, errors, barsTheLink] : cases) {
        // The last 30 characters are enough to name the case on failure; the min keeps the
        // subtraction from wrapping for shorter text.
        const std::string head = text.substr(text.size() - std::min<size_t>(text.size(), 30));
        const ErrorLines lines = ParseErrorFile(text);
        // Must stop here on failure, as lines[0] is read next. "\r\n" is one break, an empty line
        // is a row ("\r\n\r\nlast" gives three in all), and a break at the very end adds none.
        ASSERT_EQ(lines.size(), rows) << head;
        EXPECT_EQ(lines[0].text, text.substr(0, text.find_first_of("\r\n"))) << head;
        EXPECT_EQ(CountErrors(lines).errors, errors) << head;
        EXPECT_EQ(CountErrors(text).errors, errors) << head;
        EXPECT_EQ(ToolErrorsOf(text).hasError, errors != 0) << head;
        EXPECT_EQ(HasDiagnostics(text), barsTheLink) << head;
        EXPECT_EQ(FailureNote(ToolErrorsOf(text), "cc f.c", 1).empty(), errors != 0) << head;
    }
    EXPECT_EQ(ParseDiagnostic(lateError), std::nullopt);
}

TEST(Diagnostics, Positions) {
    InstallSampleTools();
    // A position is file, line, start and length. "(5+3)" starts at 5 and runs for 3, "(5-3)"
    // starts at 2 and runs for 3, and a length of 0 becomes 1. Without a range, or with one such
    // as "(2-9)" that would start below zero, it is 0 and 1024. A line number too large to hold is
    // capped at 100'000'000.
    const std::pair<const char*, std::optional<SourcePosition>> cases[] = {
        {"#error cp f.c:12(5+3) text", {{"f.c", 12, 5, 3}}},
        {"#error cp f.c:12(5-3) text", {{"f.c", 12, 2, 3}}},
        {"#warning  cp  My Src\\F.C:12(5+0) text", {{"my src\\f.c", 12, 5, 1}}},
        {"#error cp f.c:12 text", {{"f.c", 12, 0, 1024}}},
        {"#error cp c:\\src\\f.c:3(1+1) x", {{"c:\\src\\f.c", 3, 1, 1}}},
        {"#error cp c:\\src\\f.c: 3 x", {{"c:\\src\\f.c", 3, 0, 1024}}},
        {"#error Xcheck (rule 7) f.c:4 text", {{"f.c", 4, 0, 1024}}},
        {"#error xcheck(7)f.c:4 text", {{"f.c", 4, 0, 1024}}},
        {"#error Xcheck f.c:4 text, the remark never closed", {}},
        {"#error cp f.c:7(2-9) before the line", {{"f.c", 7, 0, 1024}}},
        {"#error cp f.c:99999999999999(3", {{"f.c", 100'000'000, 3, 1}}},
        {"#error lnk main.o:1 undefined", {}},
        {"#error lnk out.abc:1 too large", {}},
        {"#error lnk no place at all", {}},
        {"#error cp", {}},
        {"#error", {}},
        {"can't open f.c:1", {}},
    };
    for (const auto& [line, position] : cases) EXPECT_EQ(ParseDiagnostic(line), position) << line;

    // Just the file name is lowered: "CP" and "Bad" keep their case, and a linker line, which has
    // no position, comes back unchanged.
    EXPECT_EQ(WithLowerCaseFile("#error CP SRC\\F.C:1 Bad"), "#error CP src\\f.c:1 Bad");
    EXPECT_EQ(WithLowerCaseFile("#error LNK Main.o:1 Bad"), "#error LNK Main.o:1 Bad");
}

TEST(Diagnostics, MovesStopOnlyAtKeywordsAndNeverWrap) {
    // Rows count from 0: warnings are at 1 and 5, errors at 2 and 4. Rows 0 and 3 are errors
    // without a keyword, and the moves pass over them. A move that finds nothing returns the row
    // it started from, even row 0, which is no stop itself.
    const ErrorLines lines = ParseErrorFile("no memory\n#warning\n#error\ncan't open\n#error\n#warning\nend");
    using enum ErrorMove;
    const struct {
        size_t from;
        ErrorMove move;
        size_t to;
    } cases[] = {{0, First, 1},          {4, First, 1},       {0, Last, 5},        {5, Last, 5},
                 {0, NextError, 2},      {2, NextError, 4},   {4, NextError, 4},   {4, PreviousError, 2},
                 {2, PreviousError, 2},  {1, NextWarning, 5}, {5, NextWarning, 5}, {5, PreviousWarning, 1},
                 {0, PreviousWarning, 0}};
    for (const auto& [from, move, to] : cases)
        EXPECT_EQ(FindDiagnostic(lines, from, move), to) << from << ", move " << static_cast<int>(move);
}

TEST(Diagnostics, AFailureWithoutAnErrorGetsALineOfItsOwn) {
    EXPECT_EQ(FailureNote(ToolErrorsOf("#error cp f.c:1 wrong\r\n"), "cc f.c", 1), "");
    EXPECT_EQ(FailureNote(ToolErrorsOf("#warning cp f.c:1 odd\r\n"), "cc f.c", 2),
              "cc execution failed (exit code 2)\n");
    // The output ends in the middle of a line, so the note begins with a line break of its own.
    // The quoted program name is kept whole, and this large exit code is written in hexadecimal
    // where 2 was decimal.
    EXPECT_EQ(FailureNote(ToolErrorsOf("no licen"), "\"my cc\" f.c", 0xC0000005),
              "\n\"my cc\" execution failed (exit code 0xC0000005)\n");
}

}  // namespace
}  // namespace vurl
