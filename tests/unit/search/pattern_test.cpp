/*
 * Checks the search pattern syntax, its size limits, and the matches a Matcher finds with a
 * compiled pattern. Tables of small cases fix the meaning of each construct, and long lines show
 * that many runs do not make the search explode. Last, random patterns are run through both
 * Matcher and the plain recursive Backtrack, and the two must agree on each match.
 */
#include "search/pattern.h"

#include <gtest/gtest.h>

#include <random>
#include <span>

#include "base/text.h"
#include "search/matcher.h"

namespace vurl {
namespace {

// "column:text" for each match.
std::string Matches(std::string_view pattern, std::string_view line, bool ignoreCase = false) {
    // Needs a pattern that compiles: value() throws for a refused one.
    Matcher matcher{PatternCompile(pattern, ignoreCase).value()};
    StringList found;
    for (const Match match : matcher.MatchLine(line)) {
        found.push_back(CatStrings(match.column, ':', line.substr(match.column, match.length)));
    }
    return Join(found, " ");
}

TEST(Pattern, Syntax) {
    // Matches may overlap, as one can start at each column, and empty ones are dropped: z^ takes
    // zero or more z, so abc gives none. A caret is an anchor at the start, a repeat after a
    // single character or class, and literal after a run, a repeat or a group. \101 is octal for
    // A, which leaves the 2 literal. The range [\xe9-a] fits signed values, -23 to 97, so \xf0
    // (-16) is inside while z (122) and \xe0 (-32) are not.
    const struct {
        std::string_view pattern, line, matches;
    } cases[] = {
        {"aa", "aaaa", "0:aa 1:aa 2:aa"},
        {"a?c", "abc a\nc", "0:abc"},
        {"foo*bar", "foobar", "0:foobar"},
        {"f*r", "fXrYrZ", "0:fXrYr"},
        {"a*", "ba\n", "1:a"},
        {"ab^c", "ac abc abbbc", "0:ac 3:abc 7:abbbc"},
        {"z^", "abc", ""},
        {"ab^^", "abb^ a", "0:abb^"},
        {"a*^", "ab^", "0:ab^"},
        {"^^^", "^^^", "0:^^"},
        {"^a", "aa a", "0:a"},
        {"^a", " a", ""},
        {"x$", "x x\n", "2:x"},
        {"x$", "x x", "2:x"},
        {"x$y", "x$y", "0:x$y"},
        {"x\\$", "x$ x", "0:x$"},
        {"[!a-c]", "bd\n", "1:d"},
        {"[a\\-c]", "b-c", "1:- 2:c"},
        {"[a-]", "b-", "1:-"},
        {"[\\t*]", "a*\t", "1:* 2:\t"},
        {"[0-9][0-9]^;", "a12;", "1:12; 2:2;"},
        {"[ab", "cb", "1:b"},
        {"[\xe9-a]", "\xf0z\xe0", "0:\xf0"},
        {"\\1012", "A2", "0:A2"},
        {"\\V\\q\\", "\vq\\", "0:\vq\\"},
        {"\\(a\\(b\\)\\)^", "ab^ ab", "0:ab^"},
    };
    for (const auto& c : cases) EXPECT_EQ(Matches(c.pattern, c.line), c.matches) << c.pattern;
}

TEST(Pattern, OnlyPlainStringsIgnoreCase) {
    // Case is folded for ASCII letters alone, so \xc9 does not match \xe9. The ? in the last
    // pattern makes it more than a plain string, and case counts again.
    EXPECT_EQ(Matches("aB\xc9", "Ab\xc9 Ab\xe9", true), "0:Ab\xc9");
    EXPECT_EQ(Matches("aB", "Ab"), "");
    EXPECT_EQ(Matches("a?", "Ab", true), "");
}

TEST(Pattern, RefusesUnpairedGroupsAndOverlongPatterns) {
    for (const std::string_view bad : {"\\(a", "a\\)", "\\)\\("}) EXPECT_FALSE(PatternCompile(bad)) << bad;
    EXPECT_TRUE(PatternCompile(std::string(1021, '*')));
    EXPECT_FALSE(PatternCompile(std::string(1022, '*')));
    // The limit does not hold for a plain string, which may be far longer.
    EXPECT_TRUE(PatternCompile(std::string(5000, 'a')));
}

// Only the first nine groups have numbers to mark in the program, so the rest take no room.
TEST(Pattern, GroupsPastTheNinthTakeNoRoom) {
    const auto groups = [](int count, std::string_view inside) {
        std::string text;
        for (int group = 0; group < count; ++group) text += CatStrings("\\(", inside, "\\)");
        return text;
    };
    // Nine numbered groups cost two places each, one per end: 1021 - 18 leaves room for 1003 runs,
    // and the hundred further groups add nothing.
    EXPECT_TRUE(PatternCompile(groups(9, "") + std::string(1003, '*') + groups(100, "")));
    EXPECT_FALSE(PatternCompile(groups(9, "") + std::string(1004, '*')));
    EXPECT_TRUE(PatternCompile(groups(500, "a")));
    EXPECT_FALSE(PatternCompile(groups(12, "") + "\\("));
    // The caret after a group is literal even when the group has no number, so the second word,
    // which lacks one, does not match.
    EXPECT_EQ(Matches(groups(12, "a") + "\\(\\(b\\)\\)^", "aaaaaaaaaaaab^ aaaaaaaaaaaabb"),
              "0:aaaaaaaaaaaab^");
}

// With a leading run, and with a leading character, which sends the matcher to each column where
// a match may start until trying them costs too much.
TEST(Pattern, ManyRunsOverALongLineComeToAnEnd) {
    const std::string line(100'000, 'a');
    for (const std::string_view source : {"*a*a*a*a*a*a*b", "a*a*a*a*a*a*b"}) {
        Matcher matcher{PatternCompile(source).value()};
        EXPECT_TRUE(matcher.MatchLine(line).empty()) << source;
        // A match needs six a's from its start on, before the b. Columns 0 to 99,994 have them,
        // which makes size() - 5 matches.
        EXPECT_EQ(matcher.MatchLine(line + "b").size(), line.size() - 5) << source;
    }
}

// The definition of a match: each run takes all it can, and gives back one character at a time.
std::optional<size_t> Backtrack(const SearchPattern& pattern, size_t atom, std::string_view line, size_t at) {
    if (atom == pattern.atoms.size()) {
        return !pattern.atLineEnd || at == line.size() || line[at] == '\n' ? std::optional{at} : std::nullopt;
    }
    const bool repeats = pattern.atoms[atom].repeats;
    // A repeating atom stays current after taking a character, and is left only when that path
    // fails. With b^b on "bb", the run first takes both, the last b finds nothing, and the run
    // gives one back, so the end is 2. The depth grows with the line, so this suits short lines
    // only.
    if (at < line.size() && pattern.atoms[atom].Accepts(line[at])) {
        if (const auto end = Backtrack(pattern, atom + !repeats, line, at + 1)) return end;
    }
    return repeats ? Backtrack(pattern, atom + 1, line, at) : std::nullopt;
}

// Random pieces of syntax, whole or cut off, and random characters.
TEST(Pattern, AgreesWithBacktracking) {
    // A fixed seed gives the same patterns and lines on each run, so a failure can be repeated.
    std::mt19937 random{1};
    const auto pick = [&](std::span<const std::string_view> pieces, size_t longest) {
        std::string result;
        for (size_t count = random() % longest + 1; count-- > 0;) result += pieces[random() % pieces.size()];
        return result;
    };
    constexpr std::string_view kSyntax[] = {
        "a",     "a",   "b",    "-",    "^",     "^",     "*",      "?",    "$",      "\\",      "[",   "]",
        "!",     "n",   "[ab]", "[!a]", "[a-c]", "[!-b]", "[\\-a]", "[b-]", "[\\n-]", "[-",      "\\(", "\\)",
        "\\141", "\\n", "\\t",  "\\N",  "\\-",   "\\^",   "\\$",    "a^",   "[ab]^",  "\\(a\\)^"};
    constexpr std::string_view kCharacters[] = {"a", "a", "b", "c", "-", "^", "\t"};
    for (int round = 0; round < 40'000; ++round) {
        const std::string source = pick(kSyntax, 6);
        const std::string line = pick(kCharacters, round % 3 ? 12 : 40) + (round % 2 ? "\n" : "");
        const auto compiled = PatternCompile(source);
        if (!compiled) continue;
        const SearchPattern& pattern = *compiled;
        std::vector<Match> expected;
        for (size_t column = 0; column < (pattern.atLineStart ? 1 : line.size()); ++column) {
            // No match becomes 0, which is never past the column, so the test below drops failures
            // and empty matches alike.
            const size_t end = Backtrack(pattern, 0, line, column).value_or(0);
            if (end > column) expected.push_back({static_cast<int>(column), static_cast<int>(end - column)});
        }
        Matcher matcher{pattern};
        ASSERT_TRUE(std::ranges::equal(matcher.MatchLine(line), expected)) << source << " in " << line;
        // Checked one way only: FindCandidate may name a line without a match, but must not pass
        // over one that has some.
        ASSERT_TRUE(expected.empty() || matcher.FindCandidate(line) != line.npos) << source << " in " << line;
    }
}

}  // namespace
}  // namespace vurl
