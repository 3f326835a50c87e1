/*
 * Builds the debugger's arguments from a project and finds its program on a fake disk, so that no
 * real file is touched.
 */
#include "build/options/debugger_command.h"

#include <gtest/gtest.h>

#include "tests/unit/support/fake_disk.h"

namespace vurl {
namespace {

TEST(DebuggerCommand, ArgumentsNameTheSourceDirectoriesAndTheExecutable) {
    // Without an output file just the options are passed on. Otherwise -p lists the project
    // directory, the include entries and the compiler's directory, with a bar behind each. A
    // relative output file is joined to the project directory, while "\bin\out.x" and "d:out.x"
    // stay as they are.
    const struct {
        const char* directory;
        const char* includePath;
        const char* outputFile;
        const char* compilerIncludeDir;
        const char* expected;
    } cases[] = {
        {"c:\\p", "a;b", "", "c:\\h", " -D -x"},
        {"c:\\p", "a;b", "out.x", "c:\\h", R"( -D -x  -p"c:\p|a|b|c:\h|" c:\p\out.x)"},
        {"c:\\", "", "out.x", "", R"( -D -x  -p"c:\|" c:\out.x)"},
        {"c:\\my p", "", "out.x", "", R"( -D -x  -p"c:\my p|" "c:\my p\out.x")"},
        {"c:\\p", "", "\\bin\\out.x", "", R"( -D -x  -p"c:\p|" \bin\out.x)"},
        {"", "", "d:out.x", "", " -D -x  d:out.x"},
    };
    for (const auto& [directory, includePath, outputFile, compilerIncludeDir, expected] : cases) {
        ProjectRecord project;
        project.directory = directory;
        project.includePath = includePath;
        project.outputFile = outputFile;
        EXPECT_EQ(DebuggerArguments(project, "-x", compilerIncludeDir), expected);
    }
}

TEST(DebuggerCommand, TheProgramIsFoundFromAnyDirectoryAndIsNeverSplit) {
    FakeDisk disk;
    disk.Add("C:\\My Tools\\dbg.exe");
    disk.Add("C:\\work\\bin\\dbg.exe");
    // A command that names a program as a whole is quoted if it has a blank, with or without .exe,
    // and a relative one is resolved from the given directory. A command with arguments is left as
    // written.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\My Tools\\dbg.exe", "\"C:\\My Tools\\dbg.exe\""},
        {"C:\\My Tools\\dbg", "\"C:\\My Tools\\dbg\""},
        {"bin\\dbg.exe", "C:\\work\\bin\\dbg.exe"},
        {"dbg.exe -port 1", "dbg.exe -port 1"},
        {"C:\\work\\bin\\dbg.exe /port 1", "C:\\work\\bin\\dbg.exe /port 1"},
    };
    for (const auto& [command, program] : cases)
        EXPECT_EQ(DebuggerProgram(command, "C:\\work", disk), program);
}

}  // namespace
}  // namespace vurl
