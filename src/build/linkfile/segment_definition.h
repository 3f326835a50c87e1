// The arguments of a "+seg" line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vurl {

// An empty text is an option that is not given.
struct SegmentDefinition {
    std::string input;

    std::string after;
    std::string physicalAddress;
    std::string endAddress;
    std::string logicalAddress;
    std::string maxSize;
    std::string fill;  // read as a number, and held in hexadecimal
    std::string name;
    std::string space;
    std::string alignment;
    std::string dataShift;  // read as a number, and held in decimal
    std::string bankSize;
    std::string page;

    bool expandable = false;
    bool root = false;
    bool physicalRelocation = false;
    bool checksum = false;
    bool noOutput = false;
    bool noOverlayCheck = false;
    std::string initialization;  // the letter of each -i option

    // From the first word that is no option on, as it was written. The options after it are the
    // linker's business: no field shows them, and they are written back as they came.
    std::string rest;
};

// Without a word the definition is empty. Nothing when it begins with an option, or holds an unknown
// option, a malformed number or an open quote.
std::optional<SegmentDefinition> ParseSegment(std::string_view arguments);

// Writes every option that is given.
std::string ComposeSegment(const SegmentDefinition& segment);

// False for a value that no line gives back: one that has to be quoted, and holds both quote marks.
bool CanBeWritten(std::string_view value);

}  // namespace vurl
