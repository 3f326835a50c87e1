#include "project/targets/generated_names.h"

#include "base/paths.h"

namespace vurl {
namespace {

bool NamesTargetFile(const ProjectRecord& project, std::string_view path, std::string_view name) {
    return project.target && !name.empty() &&
           EqualsIgnoringCase(FullPath(project.directory, path), FullPath(project.directory, name));
}

}  // namespace

std::string GetLinkFileName(const ProjectRecord& project) {
    return project.baseName + ".lkf";
}

std::string GetObjectListName(const ProjectRecord& project) {
    return project.baseName + ".obl";
}

std::string GetVectorFileName(const ProjectRecord& project) {
    return LowerCase(project.baseName + "_vector.c");
}

std::string GetLinkTempName(const ProjectRecord& project, std::string_view suffix) {
    return LowerCase(JoinPath(kTempFolder, CatStrings(project.baseName, "__lkf__", suffix)));
}

void NameLinkFileIfUnset(ProjectRecord& project) {
    if (project.linker.commandFile.empty()) project.linker.commandFile = LowerCase(GetLinkFileName(project));
}

bool IsProjectLinkFile(const ProjectRecord& project, std::string_view path) {
    return NamesTargetFile(project, path, project.linker.commandFile);
}

bool IsProjectOblFile(const ProjectRecord& project, std::string_view path) {
    return NamesTargetFile(project, path, GetObjectListName(project));
}

}  // namespace vurl
