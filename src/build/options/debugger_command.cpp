#include "build/options/debugger_command.h"

#include <algorithm>
#include <initializer_list>

#include "base/paths.h"

namespace vurl {
namespace {

std::string SourcePathArgument(std::initializer_list<std::string_view> searchPaths) {
    std::string list;
    for (const std::string_view path : searchPaths) {
        if (!path.empty()) list += CatStrings(path, '|');
    }
    std::ranges::replace(list, ';', '|');
    return list.empty() ? list : " -p" + Quoted(list);
}

}  // namespace

std::string DebuggerProgram(std::string_view command, std::string_view currentDirectory, const Disk& disk) {
    if (DirectoryPart(command).empty()) return std::string{command};
    const std::string path = FullPath(currentDirectory, command);
    return disk.Time(path) || disk.Time(path + ".exe") ? QuotedIfBlank(path) : std::string{command};
}

std::string DebuggerArguments(const ProjectRecord& project, std::string_view options,
                              std::string_view compilerIncludeDir) {
    const std::string& output = project.outputFile;
    if (output.empty()) return CatStrings(" -D ", options);
    return CatStrings(" -D ", options, ' ',
                      SourcePathArgument({project.directory, project.includePath, compilerIncludeDir}), ' ',
                      QuotedIfBlank(IsAbsolutePath(output) ? output : JoinPath(project.directory, output)));
}

}  // namespace vurl
