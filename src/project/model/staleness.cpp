/*
 * Tells whether a source must be built again by comparing its time with those of the linked
 * output, its object file and everything it includes, directly or through other files. Judge makes
 * the comparisons that need no reading first and parses the source only when they all pass. What
 * is learned about an include stays in the caches of the Staleness, so later sources reuse it and
 * a change on disk during the series can go unseen.
 */
#include "project/model/staleness.h"

#include <utility>

#include "base/paths.h"
#include "build/tools/installed_tools.h"

namespace vurl {
namespace {

struct FoundFile {
    std::string path;
    FileTime time;
};

// The order of the candidates is their precedence: the first that has a time wins, even if a later
// one is newer.
std::optional<FoundFile> FirstExisting(const Disk& disk, StringList candidates) {
    for (std::string& path : candidates) {
        if (const auto time = disk.Time(path)) return FoundFile{std::move(path), *time};
    }
    return std::nullopt;
}

// Where a tool may have put what it made of a source.
StringList ProductPaths(std::string_view source, std::string_view extension, std::string_view directory) {
    // For "src\a.c", ".o" and the directory "obj" this gives "src\a.o", then "obj\a.o". There is
    // always at least one path, which FindObject relies on when it takes the front.
    StringList paths{WithExtension(source, extension)};
    if (!directory.empty()) paths.push_back(JoinPath(directory, FileNamePart(paths.front())));
    return paths;
}

std::optional<FoundFile> FindObject(const ProjectRecord& project, const Disk& disk, std::string_view source) {
    StringList candidates = ProductPaths(source, ".o", project.objectDirectory);
    for (std::string& path : PathsInList(FileNamePart(candidates.front()), project.objectPath)) {
        candidates.push_back(std::move(path));
    }
    return FirstExisting(disk, std::move(candidates));
}

std::optional<std::string> PathOf(const std::optional<FoundFile>& found) {
    return found ? std::optional{found->path} : std::nullopt;
}

bool DefinesChangedAfter(const ProjectScope& scope, FileTime time) {
    // definesChanged counts seconds, with zero for no change, and is scaled to the units of a file
    // time before the comparison. An object with exactly the time of the change is not stale.
    return scope.definesChanged != 0 && time < scope.definesChanged * kFileTimePerSecond;
}

}  // namespace

std::optional<std::string> FindListingFile(const ProjectRecord& project, const Disk& disk,
                                           std::string_view source) {
    return PathOf(FirstExisting(disk, ProductPaths(source, ".ls", project.listingDirectory)));
}

std::optional<std::string> FindObjectFile(const ProjectRecord& project, const Disk& disk,
                                          std::string_view source) {
    return PathOf(FindObject(project, disk, source));
}

Staleness::Staleness(const ProjectRecord& project, const Disk& disk)
    : project_(project),
      disk_(disk),
      outputTime_(project.outputFile.empty() ? std::nullopt : disk.Time(project.outputFile)) {}

Verdict Staleness::Judge(const ProjectFile& file, std::optional<FileTime> sourceTime, IncludeSyntax syntax) {
    if (file.excluded) return Verdict::UpToDate;
    // An output that does not exist is no reason to rebuild; only one older than the source is.
    // Equal times pass here and in the tests below.
    if (!sourceTime || (outputTime_ && *outputTime_ < *sourceTime)) return Verdict::OutOfDate;

    const auto object = FindObject(project_, disk_, file.path);
    // A change of the project's defines matters only to a file without defines of its own.
    if (!object || object->time < *sourceTime || DefinesChangedAfter(file, object->time) ||
        (file.defines.empty() && DefinesChangedAfter(project_, object->time))) {
        return Verdict::OutOfDate;
    }

    const auto text = disk_.Read(file.path);
    if (!text) return Verdict::Unreadable;
    return AnyNewer(Resolve(ParseIncludes(*text, syntax), file.path, syntax), object->time, syntax)
               ? Verdict::OutOfDate
               : Verdict::UpToDate;
}

// A missing file gets an entry too, without a time, so the disk is asked only once. Callers keep
// pointers to the entries: an unordered_map leaves its elements in place when it grows, and
// nothing is erased. A container that moves its elements would break them.
Staleness::IncludedFile& Staleness::FileAt(IncludeCache& cache, const std::string& path) {
    std::string canonical = CanonicalPath(path);
    const auto [entry, isNew] = cache.try_emplace(LowerCase(canonical));
    if (isNew) entry->second = {.path = std::move(canonical), .time = disk_.Time(path)};
    return entry->second;
}

Staleness::IncludedFile* Staleness::FindCInclude(const Include& include, std::string_view includer) {
    const auto existing = [this](const std::string& path) {
        IncludedFile& file = FileAt(cFiles_, path);
        return file.time ? &file : nullptr;
    };
    if (IsAbsolutePath(include.name)) return existing(include.name);

    // A search that finds nothing is remembered as null and not repeated.
    const auto [entry, isNew] = searched_.try_emplace(include.Text());
    if (isNew) {
        const std::string list =
            IncludeSearchList(include.delimiter, project_.includePath, CompilerIncludeDir());
        for (const std::string& path : PathsInList(include.name, list)) {
            entry->second = existing(path);
            if (entry->second) break;
        }
    }
    // The compiler also finds a header that lies beside the file that names it.
    if (entry->second || include.delimiter != '"') return entry->second;
    // This result is not put in searched_, because it depends on the includer: "defs.h" named in
    // a\x.c and in b\y.c can be two files.
    return existing(JoinPath(DirectoryPart(includer), include.name));
}

std::vector<Staleness::IncludedFile*> Staleness::Resolve(const std::vector<Include>& includes,
                                                         std::string_view includer, IncludeSyntax syntax) {
    std::vector<IncludedFile*> files;
    for (const Include& include : includes) {
        // A C include that is found nowhere is ignored; one of the assembler's counts as newer.
        IncludedFile* file = syntax == IncludeSyntax::C ? FindCInclude(include, includer)
                                                        : &FileAt(assemblerFiles_, include.name);
        if (file) files.push_back(file);
    }
    return files;
}

bool Staleness::AnyNewer(std::vector<IncludedFile*> pending, FileTime objectTime, IncludeSyntax syntax) {
    // Marks carry the number of the walk, so none need clearing between sources. Counting starts
    // at 1, as 0 marks an entry that was never visited.
    ++walk_;
    while (!pending.empty()) {
        IncludedFile& file = *pending.back();
        pending.pop_back();
        // Marks and tests in one step, which also ends a cycle such as a.h including b.h and b.h
        // including a.h.
        if (std::exchange(file.lastWalk, walk_) == walk_) continue;
        if (!file.time || *file.time > objectTime) return true;
        // The list of includes outlasts the walk, but the times are compared again for each
        // source, since each has its own object time.
        if (!file.includes)
            file.includes = Resolve(ReadIncludes(disk_, file.path, syntax), file.path, syntax);
        pending.insert(pending.end(), file.includes->begin(), file.includes->end());
    }
    return false;
}

}  // namespace vurl
