// Closing editors, and the questions about unsaved text. Each function returns false when what the
// user began must stop: the answer was Cancel, or a text that was to be saved is not.
#pragma once

#include <string_view>

#include "editor/edit_record.h"

namespace vurl {

// Offers to save every modified editor but the listings.
[[nodiscard]] bool SaveEditCheck();
// The same, but Cancel only ends the questions: the build goes on with what is on the disk.
[[nodiscard]] bool SaveBeforeBuild();
// Offers to save the editor before a command that reads its file.
[[nodiscard]] bool SaveBeforeCommand(EditRecord& edit, std::string_view caption = "");

// The tab to its left becomes the current one.
bool CloseEditAt(int tab);
bool CloseCurrentEdit();
// The current tab stays so; when it is the one closed, the first takes its place.
bool CloseEditTab(int tab);
bool CloseOtherEdits(const EditRecord* kept);
bool CloseAllEdits();
// An editor window's own WM_CLOSE.
bool CloseOnRequest(EditRecord& edit);

}  // namespace vurl
