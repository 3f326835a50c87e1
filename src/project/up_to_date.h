// The up-to-date tests of the open project, with what the user sees of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "project/model/staleness.h"

namespace vurl {

// One series of tests. It reads each include once, so it must not outlive a change on the disk.
class UpToDateCheck {
public:
    UpToDateCheck();
    UpToDateCheck(const UpToDateCheck&) = delete;
    UpToDateCheck& operator=(const UpToDateCheck&) = delete;
    ~UpToDateCheck();

    bool CFileNeedsBuild(const ProjectFile& file);
    bool AsmFileNeedsBuild(const ProjectFile& file);
    // The test that suits the file's kind; false for what is no source.
    bool NeedsBuild(const ProjectFile& file);

    // Sets the file's exists flag, and the out-of-date flag of one that exists.
    void Refresh(ProjectFile& file);

private:
    bool Test(const ProjectFile& file, IncludeSyntax syntax, std::string_view shownName);

    Staleness staleness_;
};

// The files that the tools have made of a source of the open project.
std::optional<std::string> FindListingFile(std::string_view source);
std::optional<std::string> FindObjectFile(std::string_view source);

// Project/Dependencies.
void SaveDependencyFile();

}  // namespace vurl
