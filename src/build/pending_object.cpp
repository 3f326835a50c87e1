#include "build/pending_object.h"

#include "base/win/files.h"
#include "build/source_commands.h"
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
    if (finished || !IsNew()) return true;
    if (RemoveFile(path_) || !FileExists(path_)) return true;
    MarkFile(*source_);
    ShowAccessError(path_);
    return false;
}

}  // namespace vurl
