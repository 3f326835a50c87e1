#include "base/paths.h"

#include <algorithm>

namespace vurl {
namespace {

constexpr std::string_view kSeparators = "\\/";

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':';
}

// The length of "C:\", "C:", "\\server\share\" or "\" at the start of the path.
size_t RootLength(std::string_view path) {
    if (HasDrive(path)) return path.size() > 2 && IsSeparator(path[2]) ? 3 : 2;
    if (path.empty() || !IsSeparator(path[0])) return 0;
    if (path.size() == 1 || !IsSeparator(path[1])) return 1;
    const size_t server = path.find_first_of(kSeparators, 2);
    const size_t share = server == path.npos ? server : path.find_first_of(kSeparators, server + 1);
    return share == path.npos ? path.size() : share + 1;
}

struct PathSteps {
    std::string root;
    StringList steps;
};

PathSteps ResolveSteps(std::string_view path) {
    const size_t rootLength = RootLength(path);
    PathSteps result{.root = std::string{path.substr(0, rootLength)}};
    std::ranges::replace(result.root, '/', '\\');
    if (result.root.starts_with("\\\\") && !EndsWithBackslash(result.root)) result.root += '\\';

    for (const std::string_view step : Split(path.substr(rootLength), kSeparators)) {
        if (step.empty() || step == ".") continue;
        if (step == ".." && !result.steps.empty() && result.steps.back() != "..") {
            result.steps.pop_back();
        } else if (step != ".." || !EndsWithBackslash(result.root)) {
            result.steps.emplace_back(step);
        }
    }
    return result;
}

}  // namespace

std::string_view FileNamePart(std::string_view path) {
    return path.substr(path.find_last_of("\\/:") + 1);
}

std::string_view DirectoryPart(std::string_view path) {
    std::string_view directory = path.substr(0, path.size() - FileNamePart(path).size());
    if (directory.size() > RootLength(path)) directory.remove_suffix(1);
    return directory;
}

std::string_view ExtensionPart(std::string_view path) {
    const std::string_view name = FileNamePart(path);
    const size_t point = name.rfind('.');
    return point == name.npos || point == 0 ? std::string_view{} : name.substr(point);
}

std::string_view BaseNameNoExt(std::string_view path) {
    const std::string_view name = FileNamePart(path);
    return name.substr(0, name.size() - ExtensionPart(name).size());
}

std::string WithExtension(std::string_view path, std::string_view extension) {
    return CatStrings(path.substr(0, path.size() - ExtensionPart(path).size()), extension);
}

bool EndsWithBackslash(std::string_view text) {
    return text.ends_with('\\');
}

std::string_view WithoutTrailingBackslash(std::string_view path) {
    // Without theirs, "c:\" and "\" would name a current directory instead of a root.
    const bool isRoot = path.size() == 1 || (path.size() == 3 && HasDrive(path));
    if (EndsWithBackslash(path) && !isRoot) path.remove_suffix(1);
    return path;
}

bool IsAbsolutePath(std::string_view path) {
    return RootLength(path) > 0;
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    return CatStrings(directory, directory.empty() || EndsWithBackslash(directory) ? "" : "\\", name);
}

std::string CanonicalPath(std::string_view path) {
    const PathSteps resolved = ResolveSteps(path);
    const std::string result = resolved.root + Join(resolved.steps, "\\");
    return result.empty() && !path.empty() ? "." : result;
}

std::string FullPath(std::string_view base, std::string_view path) {
    if (!IsAbsolutePath(path)) return CanonicalPath(JoinPath(base, path));
    const bool lacksDrive = RootLength(path) == 1 && HasDrive(base);
    return CanonicalPath(CatStrings(base.substr(0, lacksDrive ? 2 : 0), path));
}

std::string RelativeDirPath(std::string_view base, std::string_view directory) {
    const PathSteps from = ResolveSteps(base);
    const PathSteps to = ResolveSteps(directory);
    if (to.root.empty() || !EqualsIgnoringCase(from.root, to.root)) return std::string{directory};

    const auto [up, down] = std::ranges::mismatch(from.steps, to.steps, EqualsIgnoringCase);
    StringList steps(from.steps.end() - up, "..");
    if (steps.empty()) steps.emplace_back(".");
    steps.insert(steps.end(), down, to.steps.end());
    return Join(steps, "\\");
}

std::string RelativeFilePath(std::string_view base, std::string_view path) {
    const std::string relative = RelativeDirPath(base, path);
    return relative.starts_with(".\\") ? relative.substr(2) : relative;
}

StringList PathsInList(std::string_view name, std::string_view list) {
    std::vector<std::string_view> directories = Split(list, kPathListSeparators);
    if (!list.empty() && Contains(kPathListSeparators, list.substr(list.size() - 1)))
        directories.emplace_back();
    StringList paths;
    for (const std::string_view directory : directories) {
        std::string path = JoinPath(directory, name);
        if (std::ranges::find(paths, path) == paths.end()) paths.push_back(std::move(path));
    }
    return paths;
}

std::string IncludeSearchList(char delimiter, std::string_view includePath,
                              std::string_view compilerIncludeDir) {
    if (includePath.empty()) return ";";
    return CatStrings(delimiter == '"' ? "|" : "", compilerIncludeDir, compilerIncludeDir.empty() ? "" : "|",
                      includePath);
}

std::string Quoted(std::string_view text) {
    return CatStrings('"', text, '"');
}

std::string QuotedIfBlank(std::string_view path) {
    return Contains(path, " ") && !Contains(path, "\"") ? Quoted(path) : std::string{path};
}

std::string ExplorerCommand(std::string_view folder) {
    return CatStrings("explorer ", Contains(folder, ",") ? Quoted(folder) : std::string{folder});
}

}  // namespace vurl
