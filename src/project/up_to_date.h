// The up-to-date tests of the open project, with what the user sees of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/read_ahead.h"
#include "base/win/probing_disk.h"
#include "project/model/staleness.h"

namespace vurl {

// One series of tests. It reads each include once, so it must not outlive a change on the disk.
class UpToDateCheck {
public:
    UpToDateCheck();
    // For tests that will read these sources, in this order.
    explicit UpToDateCheck(StringList sources);
    UpToDateCheck(const UpToDateCheck&) = delete;
    UpToDateCheck& operator=(const UpToDateCheck&) = delete;
    ~UpToDateCheck();

    bool CFileNeedsBuild(const ProjectFile& file);
    bool AsmFileNeedsBuild(const ProjectFile& file);
    // The test that suits the file's kind; false for what is no source.
    bool NeedsBuild(const ProjectFile& file);

    // Looks whether the file exists. One that does gets its out-of-date flag, and a tool if it has none.
    void Refresh(ProjectFile& file);
    // The same for a file just read from the project file, which may name a tool of the other kind
    // than its extension: the test is still that of the tool that its extension gives.
    void RefreshRead(ProjectFile& file);

private:
    bool TestByKind(const ProjectFile& file, std::optional<FileTime> time);
    bool Test(const ProjectFile& file, std::optional<FileTime> time, IncludeSyntax syntax);

    ProbingDisk disk_;
    ReadAheadDisk sources_;
    Staleness staleness_;
    std::uint64_t shownAt_ = 0;  // the tick count when the status bar was last given a name
};

// The files that the tools have made of a source of the open project.
std::optional<std::string> FindListingFile(std::string_view source);
std::optional<std::string> FindObjectFile(std::string_view source);

// Project/Dependencies.
void SaveDependencyFile();

}  // namespace vurl
