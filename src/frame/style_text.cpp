#include "frame/style_text.h"

#include "base/numbers.h"
#include "base/text.h"

namespace vurl {
namespace {

constexpr size_t kLongestFaceName = 31;

template <typename Field, size_t Count>
bool TakeFields(std::string_view& text, std::array<Field, Count>& fields) {
    for (Field& field : fields) {
        const ParsedNumber number = TextToInt(text, kAutomaticRadix);
        if (!text.substr(number.length).starts_with(',')) return false;
        field = static_cast<Field>(number.value);
        text.remove_prefix(number.length + 1);
    }
    return true;
}

}  // namespace

std::optional<FontDescription> ParseFontText(std::string_view text) {
    FontDescription font;
    if (!TakeFields(text, font.measures) || !TakeFields(text, font.marks)) return std::nullopt;
    font.face = text.substr(0, kLongestFaceName);
    return font;
}

std::string FontText(const FontDescription& font) {
    std::string text = CatStrings(font.measures[0], ',');
    for (size_t index = 1; index < font.measures.size(); ++index) {
        text += CatStrings(static_cast<unsigned>(font.measures[index]), ',');
    }
    for (const unsigned mark : font.marks) text += CatStrings(mark, ',');
    return text + font.face;
}

std::optional<std::uint32_t> ParseColorText(std::string_view text) {
    constexpr std::string_view kPrefix = "0x";
    const ParsedNumber number = ParseLong(text, 16);
    if (!text.starts_with(kPrefix) || number.length == kPrefix.size()) return std::nullopt;
    return number.value;
}

}  // namespace vurl
