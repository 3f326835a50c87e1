#include "frame/images.h"

#include "frame/host.h"

namespace vurl {
namespace {

// In the order of Icon.
constexpr const char* kIconNames[] = {"VURLIcon",   "CFILEIcon",  "SFILEIcon",  "HFILEIcon",   "XFILEIcon",
                                      "LKFILEIcon", "LSFILEIcon", "OPTIONIcon", "ERRFILEIcon", "TREEIcon",
                                      "FILEIcon",   "VARSIcon",   "TOOLSIcon"};

const char* IconName(Icon icon) {
    return kIconNames[static_cast<size_t>(icon)];
}

}  // namespace

HICON AppIcon(Icon icon) {
    return LoadIconA(AppInstance(), IconName(icon));
}

UniqueImageList MakeIconList(int size, std::initializer_list<Icon> icons) {
    UniqueImageList list{
        ImageList_Create(size, size, ILC_COLOR24 | ILC_MASK, static_cast<int>(icons.size()), 0)};
    if (!list) return nullptr;
    for (const Icon icon : icons) {
        const UniqueIcon image{
            static_cast<HICON>(LoadImageA(AppInstance(), IconName(icon), IMAGE_ICON, size, size, 0))};
        ImageList_AddIcon(list.get(), image.get());
    }
    return list;
}

UniqueBitmap LoadMappedBitmap(const char* name) {
    return UniqueBitmap{static_cast<HBITMAP>(
        LoadImageA(AppInstance(), name, IMAGE_BITMAP, 0, 0, LR_LOADTRANSPARENT | LR_LOADMAP3DCOLORS))};
}

}  // namespace vurl
