#include "build/runner/toolchain_queries.h"

#include "base/win/files.h"
#include "build/runner/runner.h"
#include "build/runner/toolchain_answers.h"
#include "build/tools/installed_tools.h"

namespace vurl {
namespace {

std::string TakeCapture(const std::string& file) {
    std::string text = ReadWholeFile(file).value_or("");
    RemoveFile(file);
    return text;
}

}  // namespace

void GetCompilerPaths() {
    const std::string capture = TempFileName();
    if (!RunProcessToFile(CompilerList().front().command + " -x toto.c", capture)) return;
    CompilerPaths paths = ParseCompilerPaths(TakeCapture(capture));
    Installed().includeDir = std::move(paths.includeDir);
    Installed().libDir = std::move(paths.libDir);
}

std::string GetCompilerVersion() {
    const std::string capture = TempFileName();
    // The output is appended, and an earlier run cut short, or a process that had our id, may have left it.
    RemoveFile(capture);
    // Drivers differ in the exit code that goes with their version.
    static_cast<void>(RunToolWithStderrFile(CompilerList().front().command + " -vers", false, capture));
    return ParseCompilerVersion(TakeCapture(capture));
}

}  // namespace vurl
