// The window of an editor, around its Scintilla control.
#pragma once

#include <string_view>

#include "base/callback.h"
#include "editor/edit_record.h"

namespace vurl {

// A directive of a link file was clicked: the word without its '+', and where it ends.
inline Callback<void(EditRecord&, std::string_view word, Position wordEnd)> onLkfHotspotClick;

[[nodiscard]] bool RegisterEditClasses();

// An empty editor in a new first tab, which becomes the current one. Null when it cannot be made.
EditRecord* CreateEditWindow(std::string_view title, FileType type, bool readOnly);
// Takes the tab and the record with it, and asks nothing.
void DestroyEditWindow(EditRecord& edit);

}  // namespace vurl
