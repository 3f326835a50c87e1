/*
 * Exercises a condition evaluator, a preprocessor, a bracket check and a linker without a real
 * disk. Disk turns a map into the FileReader through which Preprocess and Link open their files.
 * Findings go into a Diagnostics named after the tool, which the tests compare as text. The lines
 * from Preprocess feed CheckBrackets, so one Diagnostics gathers the findings of both.
 */
#include <gtest/gtest.h>

#include <map>

#include "rules/linker.h"
#include "rules/preprocessor.h"
#include "rules/syntax.h"

namespace n16 {
namespace {

// The returned reader owns the map, so it outlives the call. Paths are looked up letter for
// letter, and an absent one gives nullopt rather than an empty file.
FileReader Disk(std::map<std::string, std::string> files) {
    return [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
        const auto file = files.find(path);
        if (file == files.end()) return std::nullopt;
        return file->second;
    };
}

TEST(StandInToolchain, EvaluatesConditions) {
    // Macros are replaced as text, so SUM * 2 becomes 1 + 2 * 2, which is 5 and not 6. SELF names
    // itself: its replacement must stop, and the name that is left counts as 0.
    const Macros macros{{"ONE", "1"}, {"SUM", "ONE + 2"}, {"SELF", "SELF"}, {"EMPTY", ""}};
    // A division by zero spoils the result only where it is evaluated: 0 && 1 / 0 is false, while
    // 1 / 0 alone has no value. The same nullopt marks an empty expression, an open parenthesis,
    // leftover text and a malformed number.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {"defined(EMPTY) && !defined OTHER", true},
        {"defined(OTHER) || defined(SELF) && SELF", false},
        {"SUM * 2 == 5", true},
        {"8 - 2 - 1 == 5 && 1 << 4 == 0x10L && -1 < 010", true},
        {"OTHER ? 1 / OTHER : 'a' == 97", true},
        {"0 && 1 / 0", false},
        {"1 / 0", std::nullopt},
        {"EMPTY", std::nullopt},
        {"(1", std::nullopt},
        {"1 2", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const auto& [expression, expected] : cases) {
        EXPECT_EQ(EvaluateCondition(expression, macros), expected) << expression;
    }
}

TEST(StandInToolchain, TemplateKeepsOneBranchAndItsComments) {
    // A is undefined, so the #if 1 nested in its branch must not switch output on. B's branch is
    // taken, after which even #elif 1 is skipped, and so is an #error in a branch not taken. Lines
    // that merely begin or end with # text pass through.
    const FileReader disk = Disk({{"t.tmp",
                                   "# a comment\r\n"
                                   "#if defined(A)\na\n#if 1\nnested\n#else\nnested else\n#endif\n"
                                   "#elif defined(B)\nb # stays\n"
                                   "#elif 1\nlater\n"
                                   "#else\nelse\n#endif\n"
                                   "#ifndef B\n#error skipped\n#endif\n"}});
    Diagnostics diagnostics("cc");
    std::string text;
    for (const SourceLine& line :
         Preprocess("t.tmp", {Language::Text, {{"B", "1"}}, {}}, disk, diagnostics)) {
        text += line.text + '|';
    }
    EXPECT_EQ(text, "# a comment|b # stays|");
    EXPECT_EQ(diagnostics.Text(), "");
}

TEST(StandInToolchain, DiagnosticsPointAtTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"char c = '('; /* { \n [ */ char *s = \"\\\"}\"; // )\n", ""},
        {"#define A \\\n (\n  #warning old /* why */\n", "#warning cc src\\a.c:3(2+12) old\n"},
        {"#include <gone.h>\n", "#error cc src\\a.c:1(9+8) can't open gone.h\n"},
        {"#include \"bad.h\"\n", "#error cc inc\\bad.h:2(0+11) stop\n"},
        {"#include \"ring.h\"\n", "#error cc src\\ring.h:1(9+8) includes are nested too deeply\n"},
        {"void f(void) {\n\tg(1;\n}\n", "#error cc src\\a.c:2(2+1) unbalanced (\n"},
        {"void f(void) {\n\tg 1);\n}\n", "#error cc src\\a.c:2(4+1) unbalanced )\n"},
        {"void f(void) {\n", "#error cc src\\a.c:1(13+1) unbalanced {\n"},
        {"\n#ifdef A\n", "#error cc src\\a.c:2(0+8) missing #endif\n"},
        {"#else\n", "#error cc src\\a.c:1(0+5) misplaced #else\n"},
        {"int a; /* open\n", "#error cc src\\a.c:1(7+2) comment is not closed\n"},
    };
    for (const auto& [source, expected] : cases) {
        const FileReader disk = Disk({{"src\\a.c", source},
                                      {"src\\ring.h", "#include \"ring.h\"\n#include \"ring.h\"\n"},
                                      {"inc\\bad.h", "\n#error stop\n"}});
        Diagnostics diagnostics("cc");
        CheckBrackets(Preprocess("src\\a.c", {Language::C, {}, {"inc"}}, disk, diagnostics), diagnostics);
        EXPECT_EQ(diagnostics.Text(), expected) << source;
        // A warning is reported without making the run fail; only an error does that.
        EXPECT_EQ(diagnostics.Failed(), std::string_view(expected).starts_with("#error")) << source;
    }
}

TEST(StandInToolchain, LinkerFollowsIncludesAndNamesWhatIsMissing) {
    const FileReader disk = Disk({
        {"a.lkf", "+seg .text -b 0 # code\n+inc \"my list.obl\"\nlibm.n16\n+inc a.lkf\n"},
        {"my list.obl", "# objects\n\"src\\main.o\"\n\"gone.o\"\n"},
        {"obj\\main.o", FormatImage({ImageKind::Object, {{"main.c", {"_main"}}}})},
        {"lib\\libm.n16", FormatImage({ImageKind::Library, {{"lmul.o", {}}}})},
    });
    Diagnostics diagnostics("qlnk");
    const LinkResult result = Link("a.lkf", {"lib", "obj"}, disk, diagnostics);
    EXPECT_EQ(ListSymbols(result.executable), "main.c\n    _main\n");
    EXPECT_EQ(diagnostics.Text(),
              "#error qlnk my list.obl:3 can't open gone.o\n"
              "#error qlnk a.lkf:4 a.lkf includes itself\n");
}

}  // namespace
}  // namespace n16
