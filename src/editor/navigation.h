// Bookmarks, and the way from one conditional directive to the next.
#pragma once

#include "editor/scintilla.h"
#include "editor/source_text.h"

namespace vurl {

enum class Move { Caret, Selecting };

void DefineBookmarkMarker(ScintillaControl control);
// On the caret's line.
void ToggleBookmark(ScintillaControl control);
// After the last comes the first.
void NextBookmark(ScintillaControl control, Move move);

void GoDirective(ScintillaControl control, Direction direction, Move move);

}  // namespace vurl
