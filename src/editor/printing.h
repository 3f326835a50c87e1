#pragma once

#include "editor/edit_record.h"

namespace vurl {

// Asks for the printer and the pages, and prints.
void PrintEditFile(const EditRecord& edit);

// Deals with the waiting messages while printing goes on; false once the user has cancelled.
bool PrintAbort();

}  // namespace vurl
