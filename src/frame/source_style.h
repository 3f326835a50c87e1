// The font and the colours of source text.
#pragma once

#include <windows.h>

#include "base/profile.h"

namespace vurl {

enum class SourceColor {
    Preprocessor,
    CKeyword,
    CLibrary,
    Comments,
    KernelServices,
    KernelObjects,
    Mnemonics,
    AssemblerDirectives,
    LinkDirectives,
};

COLORREF ColorOf(SourceColor color);

// The handle stays good until the process ends, also after another font is chosen.
HFONT SourceFont();
const LOGFONTA& SourceLogFont();
// In tenths of a point; above 0.
int SourceFontSize();

void ReadSourceStyle(const Profile& config);
void WriteSourceStyle(Profile& config);

// The system's dialogs; true when the user chose something.
bool ChooseSourceFont();
bool ChooseSyntaxColor(SourceColor color);

}  // namespace vurl
