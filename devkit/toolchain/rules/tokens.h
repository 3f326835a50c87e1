#pragma once

#include <string_view>
#include <vector>

namespace n16 {

enum class TokenKind { Name, Number, Literal, Punctuator };

struct Token {
    TokenKind kind;
    std::string_view text;  // a part of the line that was scanned
    size_t column;
};

// The tokens of one line that holds no comments.
std::vector<Token> Tokenize(std::string_view code);

// The end of the string or character literal that begins at `start`; the line's end when it is left open.
size_t LiteralEnd(std::string_view line, size_t start);

}  // namespace n16
