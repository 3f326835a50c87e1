// The icons and bitmaps of the resources.
#pragma once

#include <windows.h>

#include <initializer_list>

#include "base/win/handles.h"

namespace vurl {

enum class Icon {
    Main,
    CFile,
    AsmFile,
    HeaderFile,
    OtherFile,
    LinkFile,
    ListingFile,
    Option,
    ErrorFile,
    Tree,
    FileView,
    DataView,
    Tools,
};

// Shared: it is never destroyed.
HICON AppIcon(Icon icon);

// Masked square images of that size, in the order given. Null when it cannot be made.
UniqueImageList MakeIconList(int size, std::initializer_list<Icon> icons);

// With its background and its greys in the system's 3D colours.
UniqueBitmap LoadMappedBitmap(const char* name);

}  // namespace vurl
