/*
 * Checks how file names are sorted into compiler sources, link files, executables and projects.
 * InstallSampleTools fills the shared tool tables first, and each test then adds its own
 * extensions or target suffixes before it asks about any name.
 */
#include "build/tools/file_classes.h"

#include <gtest/gtest.h>

#include "build/tools/installed_tools.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

TEST(FileClasses, FollowTheToolsExtensionsThenTheFallbacks) {
    InstallSampleTools();
    CompilerList().push_back({.command = "cxx", .extensions = ";.cxx"});

    EXPECT_EQ(IsCName("main.cxx"), &CompilerList().back());
    EXPECT_EQ(IsCName("A.C"), &CompilerList().front());
    using enum BuildFileKind;
    // The added .cxx is matched in its own case only: main.cxx finds the compiler above, while
    // MAIN.CXX is Other here. A bare ".lkf" has nothing before the extension and is no link file.
    const std::pair<const char*, BuildFileKind> cases[] = {
        {"MAIN.CXX", Other}, {"x.Asm", Assembler}, {"a.S", Assembler}, {"x.SA", Other}, {"s", Other},
        {"a.h", Other},      {"a.LKF", LinkFile},  {".lkf", Other},    {"", Other},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(GetBuildFileKind(name), kind) << name;
}

TEST(FileClasses, FollowTheTargetSuffixes) {
    InstallSampleTools();
    Installed().targetSuffixes = {".abc", ".hex", ".UPR"};

    for (const char* name : {"OUT.HEX", "a.abc"}) EXPECT_TRUE(IsExecName(name)) << name;
    // OUT.HEX matches .hex, but a.UPR does not match .UPR even letter for letter, as happens when
    // only the name's case is folded.
    for (const char* name : {"a.hx", ".hex", "a.UPR"}) EXPECT_FALSE(IsExecName(name)) << name;
    for (const char* name : {"App.PRJABC", "old.prj"}) EXPECT_TRUE(IsProjectName(name)) << name;
    for (const char* name : {"prj", "x.prj.bak", "x.prjhex"}) EXPECT_FALSE(IsProjectName(name)) << name;

    // The array's size counts its closing null, so the expected text ends in one null of its own,
    // and the string's terminator supplies the second that a Windows dialog filter ends with.
    const char filter[] = "Project Files(*.prjabc;*.prj)\0*.prjabc;*.prj\0All Files(*.*)\0*.*";
    EXPECT_EQ(FilterText(ProjectFileFilter()), std::string(filter, sizeof filter));
}

}  // namespace
}  // namespace vurl
