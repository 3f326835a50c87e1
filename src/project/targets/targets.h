// The processor derivative that a project is bound to.
#pragma once

#include <optional>

#include "project/model/project.h"

namespace vurl {

// Start-up: finds the installed target descriptions.
void BuildTargetMenu();

// Nothing when the user cancels. A library, and any project when no target is installed, gets the
// generic target without a question.
std::optional<TargetChoice> SelectTarget(ProjectKind kind = ProjectKind::Application);

// Adds the compiler options that the project's target asks for; nothing happens without a target.
void ApplyTargetOptions(const ProjectRecord& project);

// Binds the open project to another target, and brings the compiler options, the generated files and their
// group in step.
void ApplyTargetChange(const TargetChoice& target);

// After a project-level compiler sheet: tells of changed options that the link template tests.
// True when there were any.
bool WarnOptionsAffectLink(const ToolDefinition& compiler);

void GrayCreateCommandFile();

}  // namespace vurl
