/*
 * Works on the tokens of preprocessed lines, without a real parse. CheckBrackets keeps a stack of
 * open brackets and stops at the first mismatch. PublicSymbols finds C functions by the shape of
 * their definition and assembler names by their `xdef` lines.
 */
#include "rules/syntax.h"

#include "rules/tokens.h"

namespace n16 {
namespace {

// Partners have the same index in both strings; CheckBrackets matches them by it.
constexpr std::string_view kOpening = "([{";
constexpr std::string_view kClosing = ")]}";

bool IsOneOf(const Token& token, std::string_view brackets) {
    return brackets.find(token.text.front()) != brackets.npos;
}

std::vector<std::string> PublicFunctions(const std::vector<SourceLine>& lines) {
    std::vector<std::string> symbols;
    int depth = 0;
    bool isStatic = false;
    std::string_view previous;
    std::string_view beforeParenthesis;
    for (const SourceLine& line : lines) {
        for (const Token& token : Tokenize(line.code)) {
            if (depth == 0) {
                // A `{` right after a `)` outside all brackets opens a function body. In `int
                // main(void) {` the `(` saves `main`, the word before it, and the `{` then adds
                // `_main`.
                const bool opensBody = token.text == "{" && previous == ")";
                if (opensBody && !isStatic) symbols.push_back(std::string("_").append(beforeParenthesis));
                // `static` holds up to the end of its declaration, a `;` or the start of a body,
                // so it does not reach the next function.
                if (opensBody || token.text == ";") isStatic = false;
                if (token.text == "static") isStatic = true;
                // Parentheses among the parameters lie at a greater depth and do not replace the
                // saved name.
                if (token.text == "(") beforeParenthesis = previous;
            }
            depth += IsOneOf(token, kOpening) - IsOneOf(token, kClosing);
            previous = token.text;
        }
    }
    return symbols;
}

std::vector<std::string> ExportedLabels(const std::vector<SourceLine>& lines) {
    std::vector<std::string> symbols;
    for (const SourceLine& line : lines) {
        const std::vector<Token> tokens = Tokenize(line.code);
        if (tokens.empty() || ToLower(tokens[0].text) != "xdef") continue;
        for (size_t i = 1; i < tokens.size(); ++i) {
            // Passes over the commas, so `XDEF _a, _b` gives both names, as written and without an
            // added underscore.
            if (tokens[i].kind == TokenKind::Name) symbols.emplace_back(tokens[i].text);
        }
    }
    return symbols;
}

}  // namespace

void CheckBrackets(const std::vector<SourceLine>& lines, Diagnostics& diagnostics) {
    struct Bracket {
        char character;
        Place place;
    };
    std::vector<Bracket> open;
    const auto report = [&](const Bracket& bracket) {
        diagnostics.Error(bracket.place, std::string("unbalanced ") + bracket.character);
    };
    for (const SourceLine& line : lines) {
        for (const Token& token : Tokenize(line.code)) {
            if (!IsOneOf(token, kOpening) && !IsOneOf(token, kClosing)) continue;
            const Bracket bracket{token.text.front(), {line.file, line.number, token.column, 1}};
            if (IsOneOf(token, kOpening)) {
                open.push_back(bracket);
            } else if (!open.empty() && kOpening.find(open.back().character) == kClosing.find(token.text)) {
                open.pop_back();
            } else {
                // Inside a block, a stray ')' is likelier than a '{' that was meant as '('.
                return report(open.empty() || open.back().character == '{' ? bracket : open.back());
            }
        }
    }
    // At the end of the lines the innermost open bracket is reported, not the outermost.
    if (!open.empty()) report(open.back());
}

std::vector<std::string> PublicSymbols(const std::vector<SourceLine>& lines, Language language) {
    return language == Language::Assembler ? ExportedLabels(lines) : PublicFunctions(lines);
}

}  // namespace n16
