// The fields of an analysis file. Numbers have their least significant byte first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vurl {

// Thrown wherever the file turns out to be damaged; it never leaves ReadAnalysisFile.
struct SbxFormatError {
    std::string complaint;  // for the user; most damage has none
};

// Records point at each other through labels. 0 points nowhere.
using SbxLabel = std::int32_t;

// A position in the file. A link is followed with a second cursor, so none ever has to go back.
// Reading past the end throws.
class SbxCursor {
public:
    SbxCursor(std::string_view bytes, size_t position) : bytes_(bytes), position_(position) {}

    size_t Position() const { return position_; }
    bool AtEnd() const { return position_ == bytes_.size(); }

    std::string_view Take(size_t count) {
        if (count > bytes_.size() - position_) throw SbxFormatError{};
        position_ += count;
        return {bytes_.data() + position_ - count, count};
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Take(1)[0]); }

    std::uint16_t Short() {
        const std::uint8_t low = Byte();
        return static_cast<std::uint16_t>(low | Byte() << 8);
    }

    std::uint32_t Long() {
        const std::uint32_t low = Short();
        return low | std::uint32_t{Short()} << 16;
    }

    std::string_view CountedString() { return Take(Byte()); }

    // Of a name, only its label is of use.
    SbxLabel Name() {
        const std::uint8_t length = Byte();
        const auto label = static_cast<std::int16_t>(Short());
        Take(length);
        return label;
    }

private:
    std::string_view bytes_;
    size_t position_;
};

}  // namespace vurl
