// Writes the files that a project with a target gets in its directory, which must be the current
// one. Each function tells the user of a failure, and then leaves the old file as it was. A damaged
// target description ends the process.
#pragma once

#include <string_view>

#include "project/model/project.h"
#include "project/targets/generated_names.h"

namespace vurl {

// Makes the automatic link file from the cached template; what the cache lacks is made first.
bool UpdateLinkFile(const ProjectRecord& project);
// The same after copying the template anew from the target description.
bool ExtractLinkTemplate(const ProjectRecord& project);
// Drops one of the current project's cached templates: kExtractedTemplate or kPreprocessedTemplate.
void DeleteLinkTemp(std::string_view suffix);

// Rewrites the current project's object list when it has a target. False only when that fails.
bool UpdateLinkObjectList();

// Asks before it replaces the file. With addGroup the file joins the project in kVectorGroup.
void GenerateVectorFile(ProjectRecord& project, bool addGroup);

// After a file has been generated. An editor with changes asks first.
void ReloadEditorOf(std::string_view name);

void SetProjectOutputName(ProjectRecord& project);

}  // namespace vurl
