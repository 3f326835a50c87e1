#include "base/numbers.h"

#include <charconv>
#include <cstdlib>
#include <iterator>

#include "base/text.h"

namespace vurl {
namespace {

constexpr int kLargestRadix = 36;

int DigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    const char letter = LowerCase(c);
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 10 : kLargestRadix;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!EqualsIgnoringCase(text.substr(0, prefix.size()), prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

enum class BinaryPrefix { Refused, Taken };

int TakeNumber(std::string_view& text, int radix, BinaryPrefix binary) {
    const bool negative = TakePrefix(text, "-");
    if (!negative) TakePrefix(text, "+");

    if ((radix == kAutomaticRadix || radix == 16) && TakePrefix(text, "0x")) {
        radix = 16;
    } else if (radix == kAutomaticRadix && binary == BinaryPrefix::Taken && TakePrefix(text, "0b")) {
        radix = 2;
    } else if (radix == kAutomaticRadix) {
        radix = text.starts_with('0') ? 8 : 10;
    }

    unsigned sum = 0;
    for (; !text.empty() && DigitValue(text.front()) < radix; text.remove_prefix(1)) {
        sum = sum * radix + DigitValue(text.front());
    }
    return static_cast<int>(negative ? 0 - sum : sum);
}

}  // namespace

ParsedNumber ParseLong(std::string_view text, int radix) {
    std::string_view rest = text;
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    const int value = TakeNumber(rest, radix, BinaryPrefix::Refused);
    return {value, text.size() - rest.size()};
}

ParsedNumber TextToInt(std::string_view text, int radix) {
    std::string_view rest = NonBlank(text);
    const int value = TakeNumber(rest, radix, BinaryPrefix::Taken);
    TakePrefix(rest, "l");
    return {value, text.size() - rest.size()};
}

std::string IntToText(int value, int radix) {
    const long long number = radix > 0 ? static_cast<long long>(static_cast<unsigned>(value)) : value;
    char digits[sizeof "-" + 32];
    return {digits, std::to_chars(digits, std::end(digits), number, radix == 0 ? 10 : std::abs(radix)).ptr};
}

}  // namespace vurl
