#include "project/up_to_date.h"

#include "base/win/common_dialogs.h"
#include "base/win/files.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/status_bar.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

// Drawing every name would take longer than testing the files.
constexpr ULONGLONG kStatusIntervalMs = 50;

}  // namespace

UpToDateCheck::UpToDateCheck() : UpToDateCheck(StringList{}) {}

UpToDateCheck::UpToDateCheck(StringList sources)
    : sources_(disk_, std::move(sources)), staleness_(CurrentProject(), sources_) {}

UpToDateCheck::~UpToDateCheck() {
    if (shownAt_ != 0) RightStatus("");
}

bool UpToDateCheck::CFileNeedsBuild(const ProjectFile& file) {
    return Test(file, ModificationTime(file.path), IncludeSyntax::C);
}

bool UpToDateCheck::AsmFileNeedsBuild(const ProjectFile& file) {
    return Test(file, ModificationTime(file.path), IncludeSyntax::Assembler);
}

bool UpToDateCheck::NeedsBuild(const ProjectFile& file) {
    return TestByKind(file, ModificationTime(file.path));
}

void UpToDateCheck::Refresh(ProjectFile& file) {
    const auto time = ModificationTime(file.path);
    file.exists = time.has_value();
    if (!file.exists) return;
    if (!file.tool) file.tool = ToolForName(file.path);
    file.outOfDate = TestByKind(file, time);
}

void UpToDateCheck::RefreshRead(ProjectFile& file) {
    const auto time = ModificationTime(file.path);
    file.exists = time.has_value();
    if (!file.exists) return;
    // The build chooses a file's test by its extension too, whatever tool the file names.
    ToolDefinition* byName = ToolForName(file.path);
    if (!file.tool) file.tool = byName;
    file.outOfDate =
        byName &&
        Test(file, time, byName->kind == ToolKind::Compiler ? IncludeSyntax::C : IncludeSyntax::Assembler);
}

bool UpToDateCheck::TestByKind(const ProjectFile& file, std::optional<FileTime> time) {
    switch (file.kind) {
        case BuildFileKind::C: return Test(file, time, IncludeSyntax::C);
        case BuildFileKind::Assembler: return Test(file, time, IncludeSyntax::Assembler);
        default: return false;
    }
}

bool UpToDateCheck::Test(const ProjectFile& file, std::optional<FileTime> time, IncludeSyntax syntax) {
    if (const ULONGLONG now = GetTickCount64(); now - shownAt_ >= kStatusIntervalMs) {
        RightStatus(" Checking " + (syntax == IncludeSyntax::C ? file.displayName : file.path));
        shownAt_ = now;
    }
    const Verdict verdict = staleness_.Judge(file, time, syntax);
    if (verdict == Verdict::Unreadable) VurlMultError("Can't find file: ", file.path);
    return verdict == Verdict::OutOfDate;
}

std::optional<std::string> FindListingFile(std::string_view source) {
    return FindListingFile(CurrentProject(), RealDisk(), source);
}

std::optional<std::string> FindObjectFile(std::string_view source) {
    return FindObjectFile(CurrentProject(), RealDisk(), source);
}

void SaveDependencyFile() {
    const auto path = AskFileToSave({.owner = MainWindow(),
                                     .title = "Save Dependency File As",
                                     .filters = {{"Dependency Files(*.dep)", "*.dep"}},
                                     .folderMustExist = false});
    if (!path || !MayOverwrite(*path)) return;
    const WaitCursor wait;
    if (!SafeWriteTextFile(*path, DependencyFileText(CurrentProject(), RealDisk())))
        VurlMultError("Can't write ", *path);
}

}  // namespace vurl
