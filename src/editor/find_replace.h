// Searching and replacing in one editor. No search wraps around.
#pragma once

#include <string>

#include "editor/edit_record.h"
#include "editor/source_text.h"

namespace vurl {

// The current search text; empty when there is none.
const std::string& FindString();

// Asks what to search for, and searches.
void FindDialog(const EditRecord& edit);
// Without a search text, the selection becomes it.
void SearchAgain(const EditRecord& edit, Direction direction);
// Ignores case, and leaves the search text alone.
void FindSelection(const EditRecord& edit, Direction direction);
void ReplaceDialog(const EditRecord& edit);

}  // namespace vurl
