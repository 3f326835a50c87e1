/*
 * Cuts a line into tokens from left to right, each a view into that line. Tokenize skips white
 * space, has TokenAt classify what starts at the next character, and advances by the length of the
 * token it got back, so a token must never be empty or the loop would not end.
 */
#include "rules/tokens.h"

#include <algorithm>
#include <cctype>

namespace n16 {
namespace {

constexpr std::string_view kTwoCharacterOperators[] = {"&&", "||", "==", "!=", "<=", ">=", "<<", ">>"};

bool IsWordCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_';
}

Token TokenAt(std::string_view code, size_t start) {
    const std::string_view rest = code.substr(start);
    const unsigned char first = rest.front();
    if (first == '"' || first == '\'')
        return {TokenKind::Literal, rest.substr(0, LiteralEnd(rest, 0)), start};
    if (IsWordCharacter(first)) {
        // A number is a run of word characters too: "0x1F" is one token, but "1.5" becomes three.
        const std::string_view word(rest.begin(), std::ranges::find_if_not(rest, IsWordCharacter));
        return {std::isdigit(first) ? TokenKind::Number : TokenKind::Name, word, start};
    }
    // Pairs are tried first, so "<<=" splits into "<<" and "=".
    const bool isPair = std::ranges::count(kTwoCharacterOperators, rest.substr(0, 2)) > 0;
    return {TokenKind::Punctuator, rest.substr(0, isPair ? 2 : 1), start};
}

}  // namespace

std::vector<Token> Tokenize(std::string_view code) {
    std::vector<Token> tokens;
    for (size_t at = 0; at < code.size();) {
        if (std::isspace(static_cast<unsigned char>(code[at]))) {
            ++at;
        } else {
            tokens.push_back(TokenAt(code, at));
            at += tokens.back().text.size();
        }
    }
    return tokens;
}

size_t LiteralEnd(std::string_view line, size_t start) {
    for (size_t at = start + 1; at < line.size(); ++at) {
        if (line[at] == line[start]) return at + 1;
        // Steps over the escaped character, so that \" does not close the literal.
        if (line[at] == '\\') ++at;
    }
    return line.size();
}

}  // namespace n16
