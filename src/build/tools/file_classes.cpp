#include "build/tools/file_classes.h"

#include <algorithm>

#include "base/paths.h"
#include "build/tools/installed_tools.h"

namespace vurl {
namespace {

// The name is longer than the suffix, and its end in lower case is the suffix.
bool HasLowerCaseTail(std::string_view name, std::string_view suffix) {
    return name.size() > suffix.size() && LowerCase(name.substr(name.size() - suffix.size())) == suffix;
}

bool HasLetterExtension(std::string_view name, char letter) {
    return name.size() >= 2 && name[name.size() - 2] == '.' && LowerCase(name.back()) == letter;
}

ToolDefinition* FindTool(ToolList& tools, std::string_view name, bool firstByDefault) {
    for (ToolDefinition& tool : tools) {
        for (const std::string_view extension : Split(tool.extensions, ";")) {
            if (!extension.empty() && name.ends_with(extension)) return &tool;
        }
    }
    return firstByDefault && !tools.empty() ? &tools.front() : nullptr;
}

void AddToolFilter(FileFilters& filters, std::string_view title, const ToolList& tools) {
    StringList patterns;
    for (const ToolDefinition& tool : tools) {
        for (const std::string_view extension : Split(tool.extensions, ";")) {
            if (!extension.empty()) patterns.push_back(CatStrings('*', extension));
        }
    }
    const std::string list = Join(patterns, ";");
    if (!list.empty()) filters.push_back({CatStrings(title, list, ")"), list});
}

}  // namespace

ToolDefinition* IsCName(std::string_view name) {
    return FindTool(CompilerList(), name, HasLetterExtension(name, 'c'));
}

ToolDefinition* IsSName(std::string_view name) {
    return FindTool(AssemblerList(), name, HasLowerCaseTail(name, ".asm") || HasLetterExtension(name, 's'));
}

ToolDefinition* ToolForName(std::string_view name) {
    ToolDefinition* compiler = IsCName(name);
    return compiler ? compiler : IsSName(name);
}

bool IsHeaderName(std::string_view name) {
    return HasLetterExtension(name, 'h');
}

bool IsObjName(std::string_view name) {
    return HasLetterExtension(name, 'o');
}

bool IsExecName(std::string_view name) {
    return std::ranges::any_of(TargetSuffixes(), [name](const std::string& suffix) {
        return suffix.size() == 4 && HasLowerCaseTail(name, suffix);
    });
}

bool IsLkfName(std::string_view name) {
    return HasLowerCaseTail(name, ".lkf");
}

bool IsProjectName(std::string_view name) {
    return HasLowerCaseTail(name, ProjectExtension()) || HasLowerCaseTail(name, kOldProjectExtension);
}

BuildFileKind GetBuildFileKind(std::string_view name) {
    if (IsCName(name)) return BuildFileKind::C;
    if (IsSName(name)) return BuildFileKind::Assembler;
    return IsLkfName(name) ? BuildFileKind::LinkFile : BuildFileKind::Other;
}

std::string ObjectName(std::string_view path) {
    return ExtensionPart(path).empty() ? std::string{path} : WithExtension(path, ".o");
}

std::string ProjectExtension() {
    return CatStrings(kOldProjectExtension, TargetFamily());
}

FileFilters ProjectFileFilter() {
    const std::string family = TargetFamily();
    return {{CatStrings("Project Files(*.prj", family, ";*.prj", ")"), CatStrings("*.prj", family, ";*.prj")},
            AllFilesFilter()};
}

FileFilters GetSourceFileFilter(SourceFilterChoice with) {
    FileFilters filters{{"Source Files (*.c;*.s)", "*.c;*.s"}};
    if (with.c) AddToolFilter(filters, "C Source Files (", CompilerList());
    if (with.assembler) AddToolFilter(filters, "Assembler Source Files (", AssemblerList());
    if (filters.size() == 1)
        filters = {{"C Source Files (*.c)", "*.c"}, {"Assembler Source Files (*.s)", "*.s"}};
    if (with.all) filters.push_back(AllFilesFilter());
    return filters;
}

}  // namespace vurl
