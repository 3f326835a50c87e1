/*
 * Reads the compiler's include and library directories and its version from captured output.
 */
#include "build/runner/toolchain_answers.h"

#include <gtest/gtest.h>

namespace vurl {
namespace {

TEST(ToolchainAnswers, PathsComeFromTheEchoOfTheParserPass) {
    const struct {
        const char *output, *includeDir, *libDir;
    } cases[] = {
        {"\"qpn16\" -o \"t.1\" -i \"c:\\my tools\\h\" \"toto.c\"\r\n", "c:\\my tools\\h",
         "c:\\my tools\\LIB"},
        {"\"qpn16\" -i \"include\r\nmore\"", "include", ""},
        {"\"qpn16\" \"toto.c\"\n\"qpn16\" -i \"c:\\h\"", "", ""},
        {"\"qgn16\" -i \"c:\\h\"", "", ""},
        {"", "", ""},
    };
    // Just the first line counts, and it has to run qpn16. The library directory is LIB beside the
    // include directory, so a bare "include" gives none. A quote left open ends with the line.
    for (const auto& [output, includeDir, libDir] : cases) {
        EXPECT_EQ(ParseCompilerPaths(output).includeDir, includeDir) << output;
        EXPECT_EQ(ParseCompilerPaths(output).libDir, libDir) << output;
    }
}

TEST(ToolchainAnswers, VersionIsTheFirstLineBrokenOnce) {
    // The first dash becomes a line break; the second stays.
    EXPECT_EQ(ParseCompilerVersion("Stand-in V1 - May - 2016\r\nmore"), "Stand-in V1 \n May - 2016");
}

}  // namespace
}  // namespace vurl
