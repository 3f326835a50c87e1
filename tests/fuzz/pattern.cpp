/*
 * Compiles a search string with and without regard to case and checks the matches in one line of
 * text.
 */
#include "search/pattern.h"

#include <utility>

#include "base/text.h"
#include "search/matcher.h"
#include "tests/fuzz/fuzz.h"

namespace vurl {

// The first line is the search string, the second the text.
void Fuzz(std::string_view input) {
    const std::string_view text = TakeLine(input);
    const std::string_view line = TakeLine(input);
    IsPattern(text);
    for (const bool ignoreCase : {false, true}) {
        auto pattern = PatternCompile(text, ignoreCase);
        if (!pattern) continue;
        Matcher matcher{std::move(*pattern)};
        for (const Match match : matcher.MatchLine(line)) {
            Require(match.column >= 0 && match.length > 0 &&
                        std::cmp_less_equal(match.column + match.length, line.size()),
                    "a match lies within its line");
        }
        // This holds in one direction only: a candidate without a match is allowed, but a match
        // without a candidate would be lost to the quick search.
        Require(matcher.MatchLine(line).empty() || matcher.FindCandidate(line) != line.npos,
                "the quick search passes over no match");
    }
}

}  // namespace vurl
