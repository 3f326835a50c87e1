/*
 * Reads the input as a project, saves it and reads it again, comparing the numbers of top-level
 * files and groups.
 */
#include "project/model/project_file.h"

#include "tests/fuzz/fuzz.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {

void Fuzz(std::string_view input) {
    constexpr std::string_view kPath = "c:\\work\\a.prjabc";
    const ProjectFileContext context{.targetPagedData = true};
    InstallSampleTools();
    Profile profile{input};
    const auto project = ReadProject(profile, kPath, context);
    const ViewSettings view = ReadViewSettings(profile, 8);

    Profile saved;
    WriteProject(saved, *project, view, context);
    const auto reread = ReadProject(Profile{saved.Text()}, kPath, context);
    Require(reread->files.size() == project->files.size(), "saving keeps the top-level files");
    Require(reread->groups.size() == project->groups.size(), "saving keeps the top-level groups");

    // The first save went into an empty profile; this one goes over the entries that the input
    // left there.
    WriteProject(profile, *project, view, context);
}

}  // namespace vurl
