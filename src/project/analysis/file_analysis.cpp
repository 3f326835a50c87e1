/*
 * Decides which C sources need a new analysis, builds the compiler command for one, and accepts or
 * refuses the .sbx file that results. An accepted file is parsed by ReadAnalysisFile, and
 * SetFileAnalysis attaches a result to its ProjectFile, where AnalysisOf finds it. Until a file
 * has a stamp, the time of its .sbx file decides whether it is current; after that the stamp does.
 */
#include "project/analysis/file_analysis.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "base/paths.h"
#include "build/tools/driver_options.h"
#include "build/tools/installed_tools.h"

namespace vurl {
namespace {

constexpr int kMostFilesUnasked = 50;
constexpr int kFilesPerMinute = 100;

// Equal times count as fresh. A missing .sbx file never does.
bool HasFreshSbx(std::string_view source, FileTime sourceTime, const Disk& disk) {
    const std::optional<FileTime> time = disk.Time(SbxFileName(source));
    return time && *time >= sourceTime;
}

// It must name this source, and no other one of that name. A file that names no module holds nothing
// that could be another source's, and damage that hides all names is reported as this source's.
bool IsWrittenFor(const SbxContents& contents, const AnalyzedSource& source) {
    if (contents.sources.empty()) return true;
    bool named = false;
    for (const std::string& name : contents.sources) {
        if (source.IsNamedBy(name)) {
            named = true;
        } else if (EqualsIgnoringCase(BaseNameNoExt(name), BaseNameNoExt(source.path)) && IsCName(name)) {
            return false;
        }
    }
    return named;
}

}  // namespace

const FileAnalysis& AnalysisOf(const ProjectFile& file) {
    // One shared empty analysis lets callers read symbols and stamp without testing for null.
    static const FileAnalysis kNone;
    return file.analysis ? *file.analysis : kNone;
}

void SetFileAnalysis(ProjectFile& file, FileAnalysis analysis) {
    // The old analysis is replaced, not changed, so references got from AnalysisOf must not be
    // kept across this call or FreeFileAnalysis.
    file.analysis = std::make_shared<const FileAnalysis>(std::move(analysis));
}

void FreeFileAnalysis(ProjectFile& file) {
    file.analysis.reset();
}

bool IsAnalyzed(const ProjectFile& file) {
    return file.kind == BuildFileKind::C && !file.excluded;
}

std::string SbxFileName(std::string_view source) {
    return JoinPath(kTempFolder, WithExtension(FileNamePart(source), ".sbx"));
}

std::string AnalysisCommand(const ProjectRecord& project, const ProjectFile& file) {
    // The compiler list must not be empty here.
    std::string command = CompilerList().front().CommandLine() + ' ';
    AddIncludeOptions(command, project.includePath);
    // A file's own defines replace those of the project; they are not added to them.
    AddDefineOptions(command, file.defines.empty() ? project.defines : file.defines);
    // The output folder has to be the one that SbxFileName looks in.
    return CatStrings(command, " -sa -q -co", kTempFolder, ' ', Quoted(file.path));
}

std::optional<SbxContents> ReadCurrentAnalysis(const AnalyzedSource& source, FileTime sourceTime,
                                               const Disk& disk) {
    if (!HasFreshSbx(source.path, sourceTime, disk)) return std::nullopt;
    const std::optional<std::string> bytes = disk.Read(SbxFileName(source.path));
    if (!bytes) return std::nullopt;
    SbxContents contents = ReadAnalysisFile(*bytes, source);
    if (!IsWrittenFor(contents, source)) return std::nullopt;
    return contents;
}

int CountFilesToAnalyze(const ProjectRecord& project, const Disk& disk) {
    std::vector<const ProjectFile*> files = AllFiles(project);
    std::erase_if(files, [](const ProjectFile* file) { return !IsAnalyzed(*file); });
    std::unordered_map<std::string, int> sharers;
    // In lower case, so that Util.c and util.c count as sharing one analysis file.
    for (const ProjectFile* file : files) ++sharers[LowerCase(SbxFileName(file->path))];

    return static_cast<int>(std::ranges::count_if(files, [&](const ProjectFile* file) {
        const std::optional<FileTime> time = disk.Time(file->path);
        // A source that is not on the disk cannot be analyzed, so it is not counted.
        if (!time) return false;
        // Once stamped, a file is judged by its stamp alone, even if its .sbx file is shared or
        // gone.
        if (const FileAnalysis& analysis = AnalysisOf(*file); analysis.stamp != 0)
            return !analysis.Covers(*time);
        // Sources of one name overwrite each other's analysis file.
        return sharers[LowerCase(SbxFileName(file->path))] > 1 || !HasFreshSbx(file->path, *time, disk);
    }));
}

std::optional<std::string> RebuildQuestion(int count) {
    if (count <= kMostFilesUnasked) return std::nullopt;
    // The division drops the remainder: 51 files give 0 + 2 = 2 minutes, 250 give 2 + 2 = 4.
    return CatStrings("Need to rebuild data for ", count, " modules which will require approx ",
                      count / kFilesPerMinute + 2, " minutes\n\n",
                      "                          Do you want to continue ?");
}

}  // namespace vurl
