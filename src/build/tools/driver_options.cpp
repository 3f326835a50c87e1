#include "build/tools/driver_options.h"

#include <algorithm>

#include "base/paths.h"

namespace vurl {
namespace {

constexpr int kMostIncludeOptions = 10;

bool NeedsIncludeList(std::string_view includePath) {
    return std::ranges::count(includePath, ';') + 1 > kMostIncludeOptions;
}

std::vector<std::string_view> IncludeDirectories(std::string_view includePath) {
    auto directories = Split(includePath, ";");
    std::erase(directories, "");
    return directories;
}

}  // namespace

std::string_view ProgramPart(std::string_view commandLine) {
    const size_t closingQuote = commandLine.starts_with('"') ? commandLine.find('"', 1) : 0;
    return commandLine.substr(0, std::min(commandLine.find(' ', closingQuote), commandLine.size()) + 1);
}

std::string QuotedDirectory(std::string_view directory) {
    return CatStrings('"', directory, EndsWithBackslash(directory) ? "\\" : "", '"');
}

void AddIncludeOptions(std::string& command, std::string_view includePath) {
    if (NeedsIncludeList(includePath)) {
        command += CatStrings(" -i", kIncludeListFile, ' ');
        return;
    }
    for (const std::string_view directory : IncludeDirectories(includePath))
        command += " -i" + QuotedDirectory(directory);
}

std::optional<std::string> IncludeListText(std::string_view includePath) {
    if (!NeedsIncludeList(includePath)) return std::nullopt;
    std::string text;
    for (const std::string_view directory : IncludeDirectories(includePath)) text += Quoted(directory) + '\n';
    return text;
}

void AddDefineOptions(std::string& command, const StringList& defines) {
    for (const std::string& define : defines) command += " -d" + define;
}

}  // namespace vurl
