#include "build/pending_object.h"

#include "base/win/files.h"
#include "build/source_commands.h"
#include "build/tools/file_classes.h"
#include "frame/message_boxes.h"
#include "project/file_status.h"
#include "project/model/current_project.h"

namespace vurl {

PendingObject::PendingObject(ProjectFile& source)
    : source_(&source), path_(ObjectPathOf(CurrentProject(), source)), oldTime_(ModificationTime(path_)) {}

bool PendingObject::IsNew() const {
    const auto time = ModificationTime(path_);
    return time && time != oldTime_;
}

bool PendingObject::Settle(bool finished) const {
    if (!IsNew()) return true;
    const std::string unwanted = finished ? ObjectName(source_->path) : path_;
    // Two names may well be those of one file.
    if (finished && ModificationTime(unwanted) == ModificationTime(path_)) return true;
    if (RemoveFile(unwanted) || !FileExists(unwanted)) return true;
    MarkFile(*source_);
    ShowAccessError(unwanted);
    return false;
}

}  // namespace vurl
