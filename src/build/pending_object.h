#pragma once

#include <optional>
#include <string>

#include "base/disk.h"
#include "project/model/project.h"

namespace vurl {

// The object of a source of the current project, from just before the run that is to make it.
class PendingObject {
public:
    explicit PendingObject(ProjectFile& source);

    bool IsNew() const;

    // After the run, removes a new object that the tool did not finish: by its time it would pass for up
    // to date. Nothing else is touched; every other file is the user's. False when the user has been
    // told that it cannot be removed; the source is then marked.
    [[nodiscard]] bool Settle(bool finished) const;

private:
    ProjectFile* source_;
    std::string path_;
    std::optional<FileTime> oldTime_;
};

}  // namespace vurl
