/*
 * Writes an image as lines of text and reads it back. FormatImage and ParseImage share the headers
 * and keys below, so a change to one of these alters both directions; ListSymbols uses the same
 * walk with other prefixes.
 */
#include "rules/image.h"

#include <algorithm>

#include "rules/text.h"

namespace n16 {
namespace {

// In the order of ImageKind.
constexpr std::string_view kHeaders[] = {"N16 stand-in object", "N16 stand-in library",
                                         "N16 stand-in executable"};
// The trailing blank belongs to the key, so that `module src\main.c` yields `src\main.c`.
constexpr std::string_view kModuleKey = "module ";
constexpr std::string_view kSymbolKey = "symbol ";

std::string ListModules(const Image& image, std::string_view modulePrefix, std::string_view symbolPrefix) {
    std::string text;
    for (const Module& module : image.modules) {
        text.append(modulePrefix).append(module.name + '\n');
        for (const std::string& symbol : module.symbols) text.append(symbolPrefix).append(symbol + '\n');
    }
    return text;
}

}  // namespace

std::string FormatImage(const Image& image) {
    return std::string(kHeaders[static_cast<size_t>(image.kind)]) + '\n' +
           ListModules(image, kModuleKey, kSymbolKey);
}

std::optional<Image> ParseImage(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    // The first line must equal a header exactly, and its index is the kind: the second header
    // gives 1, Library. Reordering either list alone would mix up the kinds.
    const auto header = std::ranges::find(kHeaders, lines.empty() ? "" : lines.front());
    if (header == std::end(kHeaders)) return std::nullopt;

    Image image{static_cast<ImageKind>(header - kHeaders), {}};
    for (const std::string_view line : lines) {
        if (line.starts_with(kModuleKey)) {
            image.modules.push_back({std::string(line.substr(kModuleKey.size())), {}});
        } else if (line.starts_with(kSymbolKey) && !image.modules.empty()) {
            // A symbol belongs to the module line last seen; one before the first module is
            // dropped, as are lines without a known key.
            image.modules.back().symbols.emplace_back(line.substr(kSymbolKey.size()));
        }
    }
    return image;
}

std::string ListSymbols(const Image& image) {
    return ListModules(image, "", "    ");
}

}  // namespace n16
