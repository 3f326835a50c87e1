#include "project/targets/target_description.h"

#include "base/paths.h"
#include "base/profile.h"

namespace vurl {
namespace {

constexpr std::string_view kDescriptionExtension = ".TGT";

std::optional<std::string> ReadTargetName(const Disk& disk, std::string_view path) {
    if (!EqualsIgnoringCase(ExtensionPart(path), kDescriptionExtension)) return std::nullopt;
    const std::string name = Profile{disk.Read(path).value_or("")}.Read("TARGET", "Name");
    if (!EqualsIgnoringCase(name, BaseNameNoExt(path))) return std::nullopt;
    return UpperCase(name);
}

}  // namespace

TargetChoice GenericTarget() {
    return {.name = "Generic", .generic = true, .startup = StartupKind::Standard};
}

std::string TargetDescriptionPath(std::string_view installDirectory, const TargetChoice& target) {
    return JoinPath(JoinPath(installDirectory, target.directory),
                    CatStrings(target.name, kDescriptionExtension));
}

std::vector<TargetEntry> ScanTargetDirectory(const Disk& disk, std::string_view installDirectory,
                                             std::string_view directory) {
    std::vector<TargetEntry> entries;
    const std::string fullDirectory = JoinPath(installDirectory, directory);
    for (const DirectoryEntry& found : disk.List(fullDirectory, "*.*")) {
        if (found.isDirectory) {
            entries.push_back({UpperCase(found.name), std::string{directory}, true,
                               ScanTargetDirectory(disk, installDirectory, JoinPath(directory, found.name))});
        } else if (const auto name = ReadTargetName(disk, JoinPath(fullDirectory, found.name))) {
            entries.push_back({*name, std::string{directory}});
        }
    }
    return entries;
}

std::optional<std::string> DescriptionSection(std::string_view description, std::string_view header) {
    std::string text;
    bool inside = false;
    for (const std::string_view line : SplitLines(description)) {
        if (line.starts_with('[')) {
            inside = EqualsIgnoringCase(line.substr(0, header.size()), header);
        } else if (inside) {
            text += CatStrings(line, '\n');
        }
    }
    if (Trim(text).empty()) return std::nullopt;
    return text;
}

}  // namespace vurl
