// The analysis of one project file, and when it has to be made again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/disk.h"
#include "project/analysis/sbx_reader.h"
#include "project/analysis/symbols.h"
#include "project/model/project.h"

namespace vurl {

enum class AnalysisResult { Done = 0, CompilerFailed = 2, NoAnalysisFile = 3 };

struct FileAnalysis {
    SourceSymbols symbols;
    CalendarTime stamp = 0;  // of the last analysis that was allowed to compile; 0: never
    AnalysisResult result = AnalysisResult::Done;

    // Whether the source had its present contents when it was stamped.
    bool Covers(FileTime sourceTime) const { return stamp != 0 && sourceTime / kFileTimePerSecond < stamp; }
};

// Empty for a file that has not been analyzed.
const FileAnalysis& AnalysisOf(const ProjectFile& file);
void SetFileAnalysis(ProjectFile& file, FileAnalysis analysis);
void FreeFileAnalysis(ProjectFile& file);

// A C source that takes part in the build.
bool IsAnalyzed(const ProjectFile& file);

// The compiler names it after the source's bare name, so sources of one name share it.
std::string SbxFileName(std::string_view source);
// The command that writes it.
std::string AnalysisCommand(const ProjectRecord& project, const ProjectFile& file);

// What the source's analysis file holds, unless that is missing, older than the source, or may have
// been written for another source of the same name.
std::optional<SbxContents> ReadCurrentAnalysis(const AnalyzedSource& source, FileTime sourceTime,
                                               const Disk& disk);

// The sources whose analysis is out of date.
int CountFilesToAnalyze(const ProjectRecord& project, const Disk& disk);
// Nothing for a number that is too small to ask about.
std::optional<std::string> RebuildQuestion(int count);

}  // namespace vurl
