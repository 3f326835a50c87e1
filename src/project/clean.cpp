#include "project/clean.h"

#include "base/win/files.h"
#include "frame/status_bar.h"
#include "project/browser/file_view.h"
#include "project/model/current_project.h"
#include "project/up_to_date.h"

namespace vurl {
namespace {

void DeleteProduct(const std::optional<std::string>& product) {
    if (!product) return;
    MiddleStatus(*product);
    RemoveFile(*product);
}

}  // namespace

void CleanProject(CleanChoice what) {
    const WaitCursor wait;
    const ScopedStatus action{LeftStatus, "Cleaning Project"};
    const ScopedStatus subject{MiddleStatus, ""};
    for (ProjectFile* file : AllFiles(CurrentProject())) {
        // No tool could make it again: an object that was put into the project as it is, for one.
        if (!file->tool && !ToolForName(file->path)) continue;
        if (what.listings) DeleteProduct(FindListingFile(file->path));
        if (what.objects) {
            DeleteProduct(FindObjectFile(file->path));
            file->outOfDate = true;
        }
    }
    UpdateAllFileItems();
}

}  // namespace vurl
