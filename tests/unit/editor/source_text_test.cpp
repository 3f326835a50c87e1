/*
 * Checks the text helpers behind the editor: converting line ends on load and save, finding the
 * call argument at the cursor and its span in a prototype, and pairing preprocessor directives.
 * OpenArgument yields a zero-based argument number, and ArgumentSpan takes such a number to find
 * what to highlight. All of them work on plain strings, so no window is needed.
 */
#include "editor/source_text.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace vurl {
namespace {

TEST(SourceText, ReloadingReadsTheFileAsText) {
    using namespace std::string_view_literals;
    // Only the carriage return directly before a line feed goes: "one\r\r\n" keeps its first one
    // and becomes "one\r\n". A lone return stays as text.
    for (const auto& [file, loaded] : {std::pair{"a\r\nb\nc\r"sv, "a\nb\nc\r"sv},
                                       {"one\r\r\ntwo\r\r\n"sv, "one\r\ntwo\r\n"sv},
                                       {"\r\r\r\n\r"sv, "\r\r\n\r"sv}}) {
        EXPECT_EQ(WithEditorLineEnds(file), loaded);
    }
    // Saving brings back every other file as it was.
    for (const auto file : {""sv, "\r\n\r\n"sv, "a\rb\r\n"sv, "a\0\x1a\xff\r\n"sv}) {
        // The literals carry their length, so the text with a null byte is compared to its end.
        EXPECT_EQ(WithCrLf(WithEditorLineEnds(file)), file);
    }
}

TEST(SourceText, FindsTheArgumentBeingTyped) {
    EXPECT_EQ(OpenArgument("f("), 0);
    // The closed call to g counts as one argument of f, so its inner comma is ignored. In the next
    // line g is still open, and the count is for g.
    EXPECT_EQ(OpenArgument("f(a, g(b, c), "), 2);
    EXPECT_EQ(OpenArgument("f(a, g(b, "), 1);
    EXPECT_EQ(OpenArgument("f(a, b); x, y"), std::nullopt);

    // The span runs from comma to comma and keeps the blank after one, hence " ...". Parentheses
    // inside an argument do not end it, while an argument too many or a missing closing
    // parenthesis gives an empty span.
    const struct {
        std::string_view prototype;
        int argument;
        std::string_view highlighted;
    } cases[] = {
        {"int printf(char *fmt, ...)", 0, "char *fmt"},
        {"int printf(char *fmt, ...)", 1, " ..."},
        {"int printf(char *fmt, ...)", 2, ""},
        {"int rand(void)", 0, "void"},
        {"void on(void (*f)(), int n)", 0, "void (*f)()"},
        {"int broken(int", 0, ""},
        {"no call", 0, ""},
    };
    for (const auto& [prototype, argument, highlighted] : cases) {
        const auto [start, end] = ArgumentSpan(prototype, argument);
        EXPECT_EQ(prototype.substr(start, end - start), highlighted) << prototype << argument;
    }
}

TEST(SourceText, MatchesDirectivesAcrossNestedBlocks) {
    const auto lines = SplitLines(
        "#if A\n"        // 0
        " #  ifdef B\n"  // 1
        "#else\n"        // 2
        "\t#endif\n"     // 3
        "#IF C\n"        // 4
        "#elif D\n"      // 5
        "#ifndef E\n"    // 6
        "#endif\n"       // 7
        "#endif\n"       // 8
        "#include <x>");
    const auto kindOf = [&](int line) { return DirectiveKind(lines.at(line)); };
    constexpr int kNone = -1;
    const int forward[] = {5, 2, 3, 3, 5, 8, 7, 7, 8, kNone};
    const int backward[] = {0, 1, 1, 2, 0, 0, 6, 6, 5, kNone};
    for (int line = 0; line < 10; ++line) {
        EXPECT_EQ(MatchingDirective(line, Direction::Forward, 10, kindOf).value_or(kNone), forward[line])
            << line;
        EXPECT_EQ(MatchingDirective(line, Direction::Backward, 10, kindOf).value_or(kNone), backward[line])
            << line;
    }
}

}  // namespace
}  // namespace vurl
