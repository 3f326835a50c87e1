// The one image list of the three trees.
#pragma once

#include <string_view>

#include "project/browser/project_tree.h"

namespace vurl {

// After the file associations are loaded: their icons follow the bitmaps.
void CreateTreeImageList();
void DestroyTreeImageList();
[[nodiscard]] bool AttachTreeImageList(ProjectTree tree);

// The icon of the program that opens a document, else a plain page.
int DocumentImage(std::string_view name);

}  // namespace vurl
