#include "project/browser/tree_images.h"

#include <algorithm>
#include <string_view>

#include "base/win/handles.h"
#include "base/win/window.h"
#include "frame/host.h"
#include "frame/message_boxes.h"
#include "project/browser/associations.h"
#include "project/browser/kind_table.h"

namespace vurl {
namespace {

constexpr SIZE kImageSize{18, 15};

UniqueImageList treeImageList;

// A missing bitmap is named with a blank after it, except for these five.
bool ComplaintEndsInBlank(std::string_view name) {
    constexpr std::string_view kWithout[] = {"SBOOKMAP", "ODBOOKMAP", "CTBOXMAP", "OTBOXMAP", "OPTIONMAP"};
    return std::ranges::find(kWithout, name) == std::end(kWithout);
}

// The bitmaps are on a white ground, which has to be the trees' own.
void AddBitmap(int index, const char* name) {
    const UniqueBitmap bitmap{
        static_cast<HBITMAP>(LoadImageA(AppInstance(), name, IMAGE_BITMAP, 0, 0, LR_LOADTRANSPARENT))};
    if (!bitmap) return VurlMultError("CANT LOAD ", name, ComplaintEndsInBlank(name) ? " " : "");
    ImageList_Replace(treeImageList.get(), index, bitmap.get(), nullptr);
}

void AddAssociationIcons() {
    for (FileAssociation& association : FileAssociationList()) {
        association.image = ImageList_AddIcon(treeImageList.get(), association.icon.get());
    }
}

}  // namespace

void CreateTreeImageList() {
    const auto names = TreeBitmapNames();
    const int count = static_cast<int>(names.size());
    treeImageList.reset(ImageList_Create(kImageSize.cx, kImageSize.cy, ILC_COLOR24, count, 0));
    if (!treeImageList) {
        VurlError("CAN'T CREATE THE IMAGE LIST ");
        return;
    }
    // Each bitmap has its place, so that a missing one does not shift the others.
    ImageList_SetImageCount(treeImageList.get(), count);
    for (int index = 0; index < count; ++index) AddBitmap(index, names[index]);
    AddAssociationIcons();
}

void DestroyTreeImageList() {
    treeImageList.reset();
}

bool AttachTreeImageList(ProjectTree tree) {
    SendPointer(tree.Handle(), TVM_SETIMAGELIST, TVSIL_NORMAL, treeImageList.get());
    return treeImageList != nullptr;
}

int DocumentImage(std::string_view name) {
    const FileAssociation* association = FindAssociation(name);
    return association ? association->image : static_cast<int>(TreeImage::Page);
}

}  // namespace vurl
