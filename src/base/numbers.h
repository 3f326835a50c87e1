#pragma once

#include <string>
#include <string_view>

namespace vurl {

// Takes the radix from the number's prefix: "0x" 16, "0" 8, else 10.
constexpr int kAutomaticRadix = 1;

// What a hexadecimal number and its prefix are written with.
constexpr bool IsHexDigitOrX(char c) {
    return std::string_view{"0123456789abcdefxABCDEFX"}.find(c) != std::string_view::npos;
}

struct ParsedNumber {
    int value;      // 0 without digits; wraps around at 32 bits
    size_t length;  // the characters used
};

// White space, a sign, then digits.
ParsedNumber ParseLong(std::string_view text, int radix);
// As ParseLong, but also takes the automatic prefix "0b" and a final 'l' or 'L'.
ParsedNumber TextToInt(std::string_view text, int radix);

// Radix 0 is signed decimal, a negative radix is signed, a positive one unsigned.
std::string IntToText(int value, int radix);

}  // namespace vurl
