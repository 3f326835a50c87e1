// An owner for each kind of handle.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <type_traits>

namespace vurl {

template <auto Release>
struct Releaser {
    void operator()(auto handle) const { Release(handle); }
};

template <typename Handle, auto Release>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueModule = Unique<HMODULE, FreeLibrary>;
using UniqueKey = Unique<HKEY, RegCloseKey>;
using UniqueWindow = Unique<HWND, DestroyWindow>;
using UniqueMenu = Unique<HMENU, DestroyMenu>;
using UniqueIcon = Unique<HICON, DestroyIcon>;
using UniqueImageList = Unique<HIMAGELIST, ImageList_Destroy>;
using UniqueDc = Unique<HDC, DeleteDC>;
using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueBrush = Unique<HBRUSH, DeleteObject>;
using UniqueFont = Unique<HFONT, DeleteObject>;
using UniquePen = Unique<HPEN, DeleteObject>;

// For the functions that fail with INVALID_HANDLE_VALUE.
inline UniqueHandle OwnFile(HANDLE file) {
    return UniqueHandle{file == INVALID_HANDLE_VALUE ? nullptr : file};
}

// A library's export as a function pointer of the given type, or null.
template <typename Pointer>
Pointer FindExport(HMODULE library, const char* name) {
    return reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace vurl
