// Whether a source must be rebuilt, by the times of the files involved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/disk.h"
#include "project/model/includes.h"
#include "project/model/project.h"

namespace vurl {

// Beside the source, else in the project's listing directory.
std::optional<std::string> FindListingFile(const ProjectRecord& project, const Disk& disk,
                                           std::string_view source);
// Beside the source, else in the project's object directory, else along its object path.
std::optional<std::string> FindObjectFile(const ProjectRecord& project, const Disk& disk,
                                          std::string_view source);

enum class Verdict { UpToDate, OutOfDate, Unreadable };

// One series of tests. Each source is judged by its own includes, but an include is looked for and
// read only once in the series.
class Staleness {
public:
    Staleness(const ProjectRecord& project, const Disk& disk);

    // The source's time is nothing when there is no such file.
    Verdict Judge(const ProjectFile& file, std::optional<FileTime> sourceTime, IncludeSyntax syntax);

private:
    struct IncludedFile {
        std::string path;
        std::optional<FileTime> time;
        std::optional<std::vector<IncludedFile*>> includes;  // nothing until it is read
        unsigned lastWalk = 0;
    };

    using IncludeCache = std::unordered_map<std::string, IncludedFile>;  // by path in lower case

    IncludedFile& FileAt(IncludeCache& cache, const std::string& path);
    IncludedFile* FindCInclude(const Include& include, std::string_view includer);
    std::vector<IncludedFile*> Resolve(const std::vector<Include>& includes, std::string_view includer,
                                       IncludeSyntax syntax);
    bool AnyNewer(std::vector<IncludedFile*> pending, FileTime objectTime, IncludeSyntax syntax);

    const ProjectRecord& project_;
    const Disk& disk_;
    std::optional<FileTime> outputTime_;
    IncludeCache cFiles_;
    IncludeCache assemblerFiles_;
    std::unordered_map<std::string, IncludedFile*> searched_;  // what the search path gave for an include
    unsigned walk_ = 0;
};

}  // namespace vurl
