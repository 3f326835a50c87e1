/*
 * Reads the chip file in two ways: the names for a choice, then the lines under the chosen name.
 */
#include "build/linkfile/chip_file.h"

namespace vurl {
namespace {

constexpr std::string_view kLibrariesMarker = "<LIBS>";

}  // namespace

StringList ChipNames(std::string_view chipFile) {
    StringList names;
    for (const std::string_view line : SplitLines(chipFile)) {
        if (line.starts_with('[') && Contains(line, "]"))
            names.emplace_back(line.substr(1, line.find(']') - 1));
    }
    return names;
}

std::string ChipLinkFile(std::string_view chipFile, std::string_view chip,
                         std::string_view libraryDirectory) {
    // The closing bracket is part of the comparison, so "[ab]" does not match a line "[abc]". For
    // an unknown chip the loop uses up the file and the result is empty.
    const std::string header = CatStrings('[', chip, ']');
    while (!chipFile.empty() && !TakeLine(chipFile).starts_with(header)) continue;

    std::string text;
    // The next line that begins with '[' ends the section.
    while (!chipFile.empty() && !chipFile.starts_with('[')) {
        std::string line{TakeLine(chipFile)};
        if (const size_t marker = line.find(kLibrariesMarker);
            marker != line.npos && !libraryDirectory.empty()) {
            line.replace(marker, kLibrariesMarker.size(), CatStrings(libraryDirectory, '\\'));
        }
        text += line + '\n';
    }
    return text;
}

}  // namespace vurl
