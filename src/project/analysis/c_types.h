// The compiler's codes for C types and storage classes, and their texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "project/analysis/symbols.h"

namespace vurl {

enum class Derivation { None, Pointer, Function, Array };

// A base type in the low byte and, from the top down, up to twelve derivation steps of two bits.
class TypeWord {
public:
    explicit TypeWord(std::uint32_t bits) : bits_(bits) {}

    // From 0, the step next to the name. The first None ends them.
    Derivation Step(int index) const;
    // A code that is not known has the text of the table's last row.
    std::string_view BaseName() const;
    // A struct, a union or an enum.
    bool HasTag() const;

private:
    std::uint8_t Base() const { return static_cast<std::uint8_t>(bits_); }

    std::uint32_t bits_;
};

// What stands before the type in a declaration; nothing for a class that is not known.
std::string_view StorageClassPrefix(StorageClass storageClass);

}  // namespace vurl
