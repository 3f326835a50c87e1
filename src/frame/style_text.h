// How the user configuration file spells a font and a colour.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vurl {

// The fields of a LOGFONT, in its order.
struct FontDescription {
    std::array<int, 5> measures;        // height to weight
    std::array<std::uint8_t, 8> marks;  // italic to pitch and family
    std::string face;                   // at most 31 characters
};

// "-13,0,0,0,400,0,0,0,0,3,2,1,49,Courier New"
std::optional<FontDescription> ParseFontText(std::string_view text);
std::string FontText(const FontDescription& font);

// "0x8000", followed by anything.
std::optional<std::uint32_t> ParseColorText(std::string_view text);

}  // namespace vurl
