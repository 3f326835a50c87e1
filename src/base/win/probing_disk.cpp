/*
 * Answers questions about files from the real disk, but counts the misses for each pattern of
 * directory and extension. At the fourth miss it lists the names that match, and from then on a
 * name not in the list is reported missing without asking the disk. Names that are not plain
 * bypass both the count and the list.
 */
#include "base/win/probing_disk.h"

#include <algorithm>

#include "base/paths.h"
#include "base/win/files.h"
#include "base/win/handles.h"

namespace vurl {
namespace {

constexpr int kMissesBeforeListing = 4;

// Only the file system knows which file a short name, or one with other letters than A to Z, stands for.
bool IsPlainName(std::string_view name) {
    return ExtensionPart(name).size() > 1 &&
           std::ranges::all_of(name, [](char c) { return IsGraphic(c) && c != '~'; });
}

// Hidden files too. Nothing when the directory will not tell.
std::optional<std::unordered_set<std::string>> ListNames(const std::string& pattern) {
    std::unordered_set<std::string> names;
    WIN32_FIND_DATAA found;
    const HANDLE first = FindFirstFileA(pattern.c_str(), &found);
    if (first == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Nothing there is a valid answer, an empty set; other errors must not make existing files
        // look missing.
        if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) return std::nullopt;
        return names;
    }
    const Unique<HANDLE, FindClose> search{first};
    do {
        names.insert(LowerCase(found.cFileName));
    } while (FindNextFileA(search.get(), &found));
    // A listing cut short would hide the files it had not reached.
    if (GetLastError() != ERROR_NO_MORE_FILES) return std::nullopt;
    return names;
}

}  // namespace

std::optional<std::string> ProbingDisk::Read(std::string_view path) const {
    return ReadWholeFile(path);
}

std::optional<FileTime> ProbingDisk::Time(std::string_view path) const {
    const std::string_view name = FileNamePart(path);
    if (!IsPlainName(name)) return ModificationTime(path);

    const std::string pattern =
        CatStrings(path.substr(0, path.size() - name.size()), '*', ExtensionPart(name));
    Place& place = places_[pattern];
    if (place.names && !place.names->contains(LowerCase(name))) return std::nullopt;
    const auto time = ModificationTime(path);
    // Testing for equality tries the listing once only. If it fails, names stays empty and each
    // later question goes to the disk.
    if (!time && ++place.misses == kMissesBeforeListing) place.names = ListNames(pattern);
    return time;
}

std::vector<DirectoryEntry> ProbingDisk::List(std::string_view directory, std::string_view pattern) const {
    return ListDirectory(directory, pattern);
}

}  // namespace vurl
