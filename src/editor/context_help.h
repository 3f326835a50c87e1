#pragma once

#include "editor/edit_record.h"

namespace vurl {

// Opens the help on a word of the text, when there is any.
void EditContextHelp(const EditRecord& edit, TextRange word);

}  // namespace vurl
