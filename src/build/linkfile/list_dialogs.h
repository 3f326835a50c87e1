// The lists that the link file editor shows. A choice is empty after Cancel, and keeps the list's order.
#pragma once

#include <optional>
#include <string>

#include "base/text.h"
#include "build/tools/library_definitions.h"

namespace vurl {

void ShowGroupObjects(const StringList& objects);

StringList SelectProjectFilesDialog(const StringList& objects);
StringList SelectGroupsDialog(const StringList& groups);
// Lines of one of the models, of which there must be at least one.
StringList ChooseLibraries(const std::vector<LibraryModel>& models);

std::optional<std::string> ChooseChip(const StringList& chips);

}  // namespace vurl
