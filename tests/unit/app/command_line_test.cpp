/*
 * Checks which file a command line yields: quoted text ends at its closing quote, unquoted text
 * keeps inner blanks but loses those at its end, a bare name goes under the given directory, and
 * full paths stay whole, even with 5000 characters.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace vurl {
namespace {

TEST(CommandLineFile, TakesBareNamesFromTheInstallDirectory) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"\"\"", ""},
        {"\"main.c\" ignored", "C:\\vurl\\main.c"},
        {"D:\\my work\\app.prj ", "D:\\my work\\app.prj"},
        {"\\\\server\\share\\a.c", "\\\\server\\share\\a.c"},
        {"D:\\" + std::string(5000, 'x'), "D:\\" + std::string(5000, 'x')},
    };
    for (const auto& [line, file] : cases) EXPECT_EQ(CommandLineFile(line, "C:\\vurl\\"), file);
}

}  // namespace
}  // namespace vurl
