#pragma once

#include <string_view>

#include "editor/edit_record.h"

namespace vurl {

// Opens the dialog for a click on "+inc", "+seg" or "+def"; the word comes without its '+'. Only
// the arguments of that line can change.
void LkfHotspotClick(const EditRecord& edit, std::string_view word, Position wordEnd);

}  // namespace vurl
