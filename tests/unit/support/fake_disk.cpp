#include "tests/unit/support/fake_disk.h"

#include "base/paths.h"

namespace vurl {
namespace {

std::string Absolute(std::string_view path) {
    return FullPath("C:\\work", path);
}

bool Matches(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*") return true;
    if (pattern.starts_with('*')) return LowerCase(name).ends_with(LowerCase(pattern.substr(1)));
    return EqualsIgnoringCase(name, pattern);
}

}  // namespace

void FakeDisk::Add(std::string_view path, std::string bytes, FileTime time) {
    files_.insert_or_assign(LowerCase(Absolute(path)), File{Absolute(path), std::move(bytes), time});
}

const FakeDisk::File* FakeDisk::Find(std::string_view path) const {
    const auto found = files_.find(LowerCase(Absolute(path)));
    return found == files_.end() ? nullptr : &found->second;
}

int FakeDisk::TimesRead(std::string_view path) const {
    const File* file = Find(path);
    const std::lock_guard lock{readsMutex_};
    return file ? file->reads : 0;
}

std::optional<std::string> FakeDisk::Read(std::string_view path) const {
    const File* file = Find(path);
    if (!file) return std::nullopt;
    const std::lock_guard lock{readsMutex_};
    ++file->reads;
    return file->bytes;
}

std::optional<FileTime> FakeDisk::Time(std::string_view path) const {
    const File* file = Find(path);
    return file ? std::optional{file->time} : std::nullopt;
}

std::vector<DirectoryEntry> FakeDisk::List(std::string_view directory, std::string_view pattern) const {
    const std::string prefix = LowerCase(JoinPath(Absolute(directory), ""));
    std::vector<DirectoryEntry> entries;
    for (const auto& [key, file] : files_) {
        if (!key.starts_with(prefix)) continue;
        const size_t end = file.path.find('\\', prefix.size());
        const std::string name = file.path.substr(prefix.size(), end - prefix.size());
        if (Matches(name, pattern) && (entries.empty() || entries.back().name != name)) {
            entries.push_back({.name = name, .isDirectory = end != std::string::npos, .time = file.time});
        }
    }
    return entries;
}

}  // namespace vurl
