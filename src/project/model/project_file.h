// The project file: a profile that holds the record, the settings of the installed compilers and
// assemblers, and how source text is shown.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "base/profile.h"
#include "project/model/project.h"

namespace vurl {

struct ViewSettings {
    int tabWidth = 8;
    bool indentGuides = true;
    bool lineNumbers = true;
    bool folding = true;

    bool operator==(const ViewSettings&) const = default;
};

// What reading and writing need besides the project.
struct ProjectFileContext {
    bool targetPagedData = false;
    bool abbreviateNames = false;
    void (*showStep)(std::string_view text) = [](std::string_view) {};  // of the writing
    void (*report)(std::string_view text) = [](std::string_view) {};    // what the reading could not keep
};

// Nothing when the file names no target.
std::optional<TargetChoice> ReadTarget(const Profile& profile);
// The tab width stays when the file gives none.
ViewSettings ReadViewSettings(const Profile& profile, int tabWidth);

// Makes the record of the file at that full path, and puts the file's tool settings into the
// installed tools. It cannot fail: of a damaged file it takes what makes sense. The disk is not
// looked at, so no file exists yet.
std::unique_ptr<ProjectRecord> ReadProject(const Profile& profile, std::string_view path,
                                           const ProjectFileContext& context);

// Into an empty profile, or over the one that the project was read from, whose foreign keys stay.
void WriteProject(Profile& profile, const ProjectRecord& project, const ViewSettings& view,
                  const ProjectFileContext& context);

}  // namespace vurl
