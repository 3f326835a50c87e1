/*
 * Turns the compiler's numeric codes for types and storage classes into the words of a
 * declaration. TypeWord unpacks a 32-bit word, and the tables supply the texts. Numbers outside
 * the tables get a fixed text or none.
 */
#include "project/analysis/c_types.h"

#include <iterator>

namespace vurl {
namespace {

// Twelve steps of 2 bits fill the 24 bits above the base type's byte.
constexpr int kMostSteps = 12;
// These bounds span the rows from "struct" to "(long) enum" in the table below and have to follow
// it if the codes change.
constexpr int kFirstTaggedType = 72;
constexpr int kLastTaggedType = 78;
// The text of the last row, which also stands for every code that the table lacks.
constexpr std::string_view kUnknownTypeName = "BUG !!!!!!";

constexpr struct {
    std::uint8_t code;
    std::string_view name;
} kTypeNames[] = {
    {1, "_Bool"},
    {8, "signed char"},
    {9, "char"},
    {10, "unsigned char"},
    {11, "char bit-field"},
    {16, "short"},
    {17, "unsigned short"},
    {24, "int"},
    {25, "bit-field"},
    {26, "unsigned int"},
    {32, "long"},
    {33, "unsigned long"},
    {40, "float"},
    {41, "double"},
    {42, "long double"},
    {43, "short float"},
    {44, "short fix"},
    {45, "long fix"},
    {48, "long long"},
    {49, "unsigned long long"},
    {64, "pointer to"},
    {65, "array"},
    {72, "struct"},
    {73, "union"},
    {74, "enum"},
    {75, "(char) enum "},
    {76, "(short) enum "},
    {77, "(int) enum"},
    {78, "(long) enum"},
    {80, "void"},
    {88, "label "},
    {0, kUnknownTypeName},
};

// By class, from 1.
constexpr std::string_view kClassPrefixes[] = {
    "static ",
    "",
    " ",
    "register ",
    "register ",
    "",
    "",
    "absolute ",
    "",
    "",
    "",
    "enum member ",
    "",
    "static argument ",
    "static argument ",
    "static auto ",
    "typedef ",
    "local ",
    "global ",
    "",
    "",
    "",
};

}  // namespace

Derivation TypeWord::Step(int index) const {
    // Step 0 is in bits 31 and 30, step 11 in bits 9 and 8; a step 12 would read into the base
    // type. So 0x40000018 gives Pointer, then None, over base 24, "int". The index must not be
    // negative.
    return index < kMostSteps ? static_cast<Derivation>(bits_ >> (30 - 2 * index) & 3) : Derivation::None;
}

std::string_view TypeWord::BaseName() const {
    for (const auto& type : kTypeNames) {
        if (type.code == Base()) return type.name;
    }
    return kUnknownTypeName;
}

bool TypeWord::HasTag() const {
    return Base() >= kFirstTaggedType && Base() <= kLastTaggedType;
}

std::string_view StorageClassPrefix(StorageClass storageClass) {
    const auto number = static_cast<size_t>(storageClass);
    // Classes count from 1, so 17 finds "typedef " at index 16. Without the check for 0 the
    // subtraction would wrap round to a huge index.
    if (number == 0 || number > std::size(kClassPrefixes)) return "";
    return kClassPrefixes[number - 1];
}

}  // namespace vurl
