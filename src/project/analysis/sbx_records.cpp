/*
 * Steps through every record of an analysis file once, to find where labels and modules are.
 * Records carry no overall length, so even those of no interest have to be measured field by
 * field, by the layout that belongs to their code. Only positions are kept; the links are followed
 * later, through LabelTable::Find. Running out of bytes inside a record ends the index early,
 * while an unknown code gives up the whole file.
 */
#include "project/analysis/sbx_records.h"

#include <array>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"

namespace vurl {
namespace {

constexpr std::uint8_t kLowByteFirstFlag = 0x20;

enum class Field {
    // Has to stay first: the unused places of a layout's fields are zero and so read as None.
    None,
    Byte,
    Short,
    Long,
    Name,
    CountedString,
    DoubleConstant,  // a count and, whatever that says, 8 bytes
    TypeReference,   // a short and a long
    Type,            // a byte, and what its bits call for
    Expression,
    Bytes,   // a short n, and n bytes
    Shorts,  // a short n, a long, and n shorts
    Pairs,   // a short n, and n times a long and a short
};

// Codes that share one sequence of fields. Unused places in both arrays are zero.
struct RecordLayout {
    std::array<std::uint8_t, 9> codes;
    std::array<Field, 5> fields;
};

using enum Field;

constexpr RecordLayout kLayouts[] = {
    {{0x13, 0xBA}, {Name}},
    {{0x14, 0x8B, 0x95, 0xBD, 0xBE}, {Short}},
    {{0x81, 0x93}, {Long}},
    {{0x82, 0x8C, 0xFB}, {Short, Short}},
    {{0x83, 0xD6, kSbxLabel, kSbxModule}, {Byte, Name}},
    {{0x84, 0x86, 0x90}, {Name, TypeReference}},
    {{0x85}, {DoubleConstant}},
    {{0x87, 0x88, 0x8A, 0x8D, 0x8E, 0x8F}, {Short, Expression, Expression}},
    {{kSbxNumber}, {Byte, Long}},
    {{0x91}, {Byte}},
    {{0x92, 0x97, 0xCA, 0xD0, 0xD1, 0xD2, 0xD3, 0xDA, 0xDB}, {}},
    {{kSbxString, 0xBB, 0xCB, 0xDC}, {CountedString}},
    {{0x96}, {Expression}},
    {{0xB8, 0xC7}, {Byte, Short, Name}},
    {{0xB9}, {Byte, Short, Short, Short, Short}},
    {{0xBC}, {Short, Short, Short, Short}},
    {{0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC8}, {Name, Long}},
    {{0xC9}, {Byte, Name, Long}},
    {{0xCC}, {Short, CountedString}},
    {{0xCD}, {Shorts}},
    {{0xCE}, {Pairs}},
    {{0xD9}, {Type}},
    {{0xFE}, {Bytes}},
};

// Gives the layout for a code directly; a null pointer marks an unknown one.
constexpr auto kLayoutOfCode = [] {
    std::array<const RecordLayout*, 256> layouts{};
    for (const RecordLayout& layout : kLayouts) {
        for (const std::uint8_t code : layout.codes) {
            // Zero fills the unused places of codes. Without this test the end code would get a
            // layout.
            if (code != kSbxEnd) layouts[code] = &layout;
        }
    }
    return layouts;
}();

// The top bit calls for a short, and the low four bits may call for more. 0x84 takes the byte and
// two shorts, 5 bytes in all; 0x0E takes the byte and a long, also 5.
void SkipType(SbxCursor& cursor) {
    const std::uint8_t type = cursor.Byte();
    if (type & 0x80) cursor.Short();
    const int form = type & 0x0F;
    if (form == 4 || form == 7 || form == 11 || form == 13) cursor.Short();
    if (form == 14) cursor.Long();
}

// One byte, then text up to and including its zero byte.
void SkipOperatorText(SbxCursor& cursor) {
    cursor.Byte();
    while (cursor.Byte() != 0) continue;
}

// With a stack of its own, so that no depth of nesting can exhaust the thread's.
void SkipExpression(SbxCursor& cursor) {
    constexpr std::uint8_t kLeaf = 0, kFirstBinary = 128, kTernary = 159;
    constexpr std::uint8_t kUnaryWithText = 113, kBinaryWithText = 180;
    enum class Next : std::uint8_t { Node, Text };

    // What is still to be read lies on the stack, with the next item on top. Each node uses up
    // bytes and adds at most three items, so the stack stays in proportion to the file.
    for (std::vector pending{Next::Node}; !pending.empty();) {
        const Next next = pending.back();
        pending.pop_back();
        if (next == Next::Text) {
            SkipOperatorText(cursor);
            continue;
        }
        const std::uint8_t op = cursor.Byte();
        SkipType(cursor);
        if (op == kLeaf) {
            cursor.Name();
            cursor.Long();
            cursor.Short();
            continue;
        }
        // Pushed in reverse order of reading. Operator 180 leaves node, text, node: the first
        // operand is read whole, then the text, then the second operand. Operators below 128 have
        // one operand, 159 has three.
        if (op == kTernary) pending.push_back(Next::Node);
        if (op >= kFirstBinary) pending.push_back(Next::Node);
        if (op == kUnaryWithText || op == kBinaryWithText) pending.push_back(Next::Text);
        pending.push_back(Next::Node);
    }
}

// Gives the label of the record's name, if it has one.
SbxLabel SkipFields(SbxCursor& cursor, const RecordLayout& layout) {
    SbxLabel label = 0;
    for (const Field field : layout.fields) {
        switch (field) {
            case None: return label;
            case Byte: cursor.Byte(); break;
            case Short: cursor.Short(); break;
            case Long: cursor.Long(); break;
            case Name: label = cursor.Name(); break;
            case CountedString: cursor.CountedString(); break;
            // The count byte is stepped over and not used as a length.
            case DoubleConstant: cursor.Take(1 + 8); break;
            case TypeReference: cursor.Take(2 + 4); break;
            case Type: SkipType(cursor); break;
            case Expression: SkipExpression(cursor); break;
            case Bytes: cursor.Take(cursor.Short()); break;
            // The count is read before Take moves on: 3 means 4 + 2 * 3 = 10 more bytes.
            case Shorts: cursor.Take(4 + size_t{2} * cursor.Short()); break;
            // A count of 3 means 6 * 3 = 18 more bytes.
            case Pairs: cursor.Take(size_t{4 + 2} * cursor.Short()); break;
        }
    }
    return label;
}

}  // namespace

void LabelTable::Define(SbxLabel label, size_t position) {
    // Negative labels take the upper half of the table: -1 has slot 65535. It grows only as far as
    // the highest slot defined.
    const size_t slot = static_cast<std::uint16_t>(label);
    if (slot >= positions_.size()) positions_.resize(slot + 1);
    if (positions_[slot] == 0) positions_[slot] = static_cast<std::uint32_t>(position);
}

std::optional<size_t> LabelTable::Find(SbxLabel label) const {
    const size_t slot = static_cast<std::uint16_t>(label);
    // The range test matters because a plain number may be looked up as a label: 65537 would
    // otherwise land in slot 1.
    if (!std::in_range<std::int16_t>(label) || slot >= positions_.size() || positions_[slot] == 0)
        return std::nullopt;
    return positions_[slot];
}

SbxIndex IndexRecords(std::string_view bytes) {
    // What is missing of the header reads as zeros, and a file that ends there holds nothing.
    constexpr size_t kHeaderSize = 2;
    if (bytes.size() < kHeaderSize) return {.typeWordsReversed = true};
    SbxCursor cursor{bytes, 0};
    cursor.Byte();
    // With the flag clear, the type words have their most significant byte first.
    SbxIndex index{.typeWordsReversed = !(cursor.Byte() & kLowByteFirstFlag)};
    while (!cursor.AtEnd()) {
        const std::uint8_t code = cursor.Byte();
        if (code == kSbxEnd) break;
        const RecordLayout* layout = kLayoutOfCode[code];
        // Without a layout the start of the next record is unknown. Thrown outside the try below,
        // so it is not taken for a cut.
        if (!layout) throw SbxFormatError{CatStrings("INTERNAL ERROR CODE: ", IntToText(code, 8), '\n')};
        SbxLabel label = 0;
        try {
            label = SkipFields(cursor, *layout);
        } catch (const SbxFormatError&) {
            // The modules before the cut can still be read whole.
            index.cut = true;
            break;
        }
        // Taken after the fields, so both positions point at the record that follows. A label or
        // module whose own record is cut is not indexed.
        if (code == kSbxLabel) index.labels.Define(label, cursor.Position());
        if (code == kSbxModule) index.modules.push_back(cursor.Position());
    }
    return index;
}

}  // namespace vurl
