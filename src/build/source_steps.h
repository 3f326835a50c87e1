// The assembling and compiling of the current project's sources.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "build/build_run.h"
#include "project/model/project.h"

namespace vurl {

struct DueSources {
    std::vector<ProjectFile*> assembler;
    std::vector<ProjectFile*> c;

    size_t Count() const { return assembler.size() + c.size(); }
};

// The sources among the files that are marked or out of date, and not excluded.
DueSources FindDueSources(std::span<ProjectFile* const> files);

// Each of these is false when the build must not go on; the user has then been told why.

[[nodiscard]] bool BuildSources(BuildRun& run, const DueSources& sources);
// The record is null for a file outside the project.
[[nodiscard]] bool BuildOneSource(BuildRun& run, ProjectFile* file, std::string_view path);

}  // namespace vurl
