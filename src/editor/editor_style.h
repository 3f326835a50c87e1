// The look of an editor's control: font, lexer, colours and margins.
#pragma once

#include <string>

#include "editor/file_type.h"
#include "editor/scintilla.h"
#include "frame/source_style.h"

namespace vurl {

constexpr int kFoldMargin = 2;

// The folder of the lexer plug-ins, without a trailing '\'.
const std::string& GetLexersDirectory();

void ConfigureEditor(ScintillaControl control, FileType type);

// After a change of the font, the tab width or a view option.
void RestyleAllEdits();
// Only the editors that show the colour.
void RestyleEditsUsing(SourceColor color);

}  // namespace vurl
