// The first pass over an analysis file: a header, then records, each a code and that code's fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "project/analysis/sbx_cursor.h"

namespace vurl {

// The codes that mean something here. The records of all others are only stepped over.
constexpr std::uint8_t kSbxEnd = 0;
constexpr std::uint8_t kSbxNumber = 0x89;
constexpr std::uint8_t kSbxString = 0x94;
constexpr std::uint8_t kSbxLabel = 0xD5;
constexpr std::uint8_t kSbxModule = 0xD7;

// Where each label is defined. Labels have 16 bits, so there is a slot for each.
class LabelTable {
public:
    // The first definition holds.
    void Define(SbxLabel label, size_t position);
    std::optional<size_t> Find(SbxLabel label) const;

private:
    std::vector<std::uint32_t> positions_;  // 0, which lies in the header, for none
};

struct SbxIndex {
    bool typeWordsReversed = false;  // they have their most significant byte first
    LabelTable labels;
    std::vector<size_t> modules;  // where the debug information of each begins
    bool cut = false;             // the file ends within a record; what lies before it is indexed
};

// Throws SbxFormatError for a code that is not known.
SbxIndex IndexRecords(std::string_view bytes);

}  // namespace vurl
