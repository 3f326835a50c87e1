// The command lines that compile and assemble a project's sources.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "build/tool_call.h"
#include "project/model/project.h"

namespace vurl {

// Windows takes 32,767 characters, the final NUL among them.
constexpr size_t kLongestCommandLine = 32766;

struct DriverProtocol {
    bool keepGoing = false;  // after a source with errors
    // The driver posts this message to this window after each source.
    std::intptr_t window = 0;
    unsigned message = 0;
};

// The files that one call of the compiler driver compiles, in order.
struct CompileBatch {
    ToolCall call;
    std::vector<ProjectFile*> files;
};

// The files of one group that have equal settings share a call, as far as a command line holds them.
// The batches come in the order of their first files.
std::vector<CompileBatch> BatchSameCompiles(const ProjectRecord& project,
                                            std::span<ProjectFile* const> cFiles,
                                            const DriverProtocol& driver);

// Where these commands put the file's object.
std::string ObjectPathOf(const ProjectRecord& project, const ProjectFile& file);

ToolCall AssembleCall(const ProjectRecord& project, const ProjectFile& file);

// The tool that Compile File runs: the one the project gives the file, else the one its name calls for.
const ToolDefinition* SingleFileTool(const ProjectFile* file, std::string_view path);
// For Compile File; the record is null for a file outside the project. Nothing for what is no source.
std::optional<ToolCall> SingleFileCall(const ProjectRecord& project, const ProjectFile* file,
                                       std::string_view path);

}  // namespace vurl
