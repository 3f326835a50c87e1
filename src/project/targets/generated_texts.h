// What goes into the generated files of a project with a target. Lines end in a line feed.
#pragma once

#include <string>
#include <string_view>

#include "project/model/project.h"

namespace vurl {

// Runs the compiler driver as a preprocessor over the extracted link template, with a macro for each
// of the compiler's '+' options and for each choice of the target.
std::string PreprocessTemplateCommand(std::string_view compilerCommandLine, const TargetChoice& target,
                                      std::string_view templateFile);

// The automatic link file: the preprocessed template with its marker lines replaced.
std::string ExpandLinkTemplate(const ProjectRecord& project, std::string_view preprocessed);

std::string ObjectListText(const ProjectRecord& project);

}  // namespace vurl
