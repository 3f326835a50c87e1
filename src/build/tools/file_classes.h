// What kind of file a name denotes for the installed tools. The name alone decides.
#pragma once

#include <string>
#include <string_view>

#include "base/file_filter.h"
#include "build/tools/tool_definition.h"

namespace vurl {

enum class BuildFileKind { C = 1, Assembler = 2, LinkFile = 8, Other = 0x80 };

// The compiler or assembler that takes the file, or null.
ToolDefinition* IsCName(std::string_view name);
ToolDefinition* IsSName(std::string_view name);
// The compiler, else the assembler.
ToolDefinition* ToolForName(std::string_view name);

bool IsHeaderName(std::string_view name);
bool IsObjName(std::string_view name);
bool IsExecName(std::string_view name);
bool IsLkfName(std::string_view name);
bool IsProjectName(std::string_view name);

BuildFileKind GetBuildFileKind(std::string_view name);

// The path with ".o" in place of its extension; unchanged when it has none.
std::string ObjectName(std::string_view path);

// Earlier versions gave every project this one.
constexpr std::string_view kOldProjectExtension = ".prj";

std::string ProjectExtension();
FileFilters ProjectFileFilter();

// The file dialogs' entries for the sources of the compilers, of the assemblers, and for any file.
struct SourceFilterChoice {
    bool c = false;
    bool assembler = false;
    bool all = false;
};
FileFilters GetSourceFileFilter(SourceFilterChoice with);

}  // namespace vurl
