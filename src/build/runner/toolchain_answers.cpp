/*
 * Picks the toolchain's directories and version out of the first line of the driver's output.
 */
#include "build/runner/toolchain_answers.h"

#include "base/text.h"

namespace vurl {
namespace {

constexpr std::string_view kParserPass = "\"qp";
constexpr std::string_view kIncludeOption = "-i \"";
constexpr size_t kLongestVersion = 260;

}  // namespace

CompilerPaths ParseCompilerPaths(std::string_view output) {
    std::string_view line = TakeLine(output);
    const size_t option = line.find(kIncludeOption);
    // Any other first line gives two empty paths.
    if (!line.starts_with(kParserPass) || option == line.npos) return {};

    line.remove_prefix(option + kIncludeOption.size());
    const std::string_view directory = line.substr(0, line.find('"'));
    const size_t last = directory.rfind('\\');
    // An include directory C:\C\INC gives C:\C\LIB.
    return {std::string{directory}, last == line.npos ? "" : CatStrings(directory.substr(0, last), "\\LIB")};
}

std::string ParseCompilerVersion(std::string_view output) {
    std::string version{TakeLine(output).substr(0, kLongestVersion)};
    // Only the dash is replaced, so "A - B" becomes "A ", a line break and " B".
    if (const size_t dash = version.find("- "); dash != version.npos) version[dash] = '\n';
    return version;
}

}  // namespace vurl
