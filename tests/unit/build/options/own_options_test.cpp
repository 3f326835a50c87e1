/*
 * Checks which options from the option sheet are stored with a file: those that its group or tool
 * wouldn't give it anyway. An empty result means that the file keeps none.
 */
#include "build/options/own_options.h"

#include <gtest/gtest.h>

#include "build/tools/installed_tools.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

TEST(OwnOptions, AFileKeepsWhatItWouldNotGetAnyhow) {
    InstallSampleTools();
    // Both tools get the same strings, so the cases differ by group, file type and result alone.
    for (ToolDefinition* tool : {&CompilerList().front(), &AssemblerList().front()}) {
        tool->optionString = "x +a";
        tool->userFlags = "-u";
    }
    ProjectRecord project;
    ProjectGroup& tuned = InsertGroupSorted(project, nullptr, "tuned");
    tuned.overrides.front().optionString = "x +fast";
    ProjectGroup& plain = InsertGroupSorted(project, nullptr, "plain");

    const struct {
        ProjectGroup* group;
        const char* path;
        OptionSheetResult result;
        bool kept;
    } cases[] = {
        {nullptr, "same.c", {"x +a", "-u"}, false},
        {&plain, "same_in_group.c", {"x +a", "-u"}, false},
        {&tuned, "unlike_its_group.c", {"x +a", "-u"}, true},
        {nullptr, "other_options.c", {"x +b", "-u"}, true},
        {nullptr, "no_flags.c", {"x +a", ""}, true},
        {nullptr, "same.s", {"x +a", "-u"}, true},
    };
    for (const auto& [group, path, result, kept] : cases) {
        const ProjectFile& file = InsertProjectFile(project, group, path);
        // The expected value is the whole result or nothing, never a part: no_flags.c keeps "x +a"
        // as well, though it equals the tool's. The assembler file keeps its options even when
        // they match.
        EXPECT_EQ(OptionsToKeep(file, *SheetToolOf(file), result), kept ? result : OptionSheetResult{})
            << path;
    }
    EXPECT_EQ(SheetToolOf(InsertProjectFile(project, nullptr, "notes.txt")), nullptr);

    // A file of a second compiler is built with that one's options when it keeps none.
    ToolDefinition& second = CompilerList().emplace_back(ToolDefinition{
        .kind = ToolKind::Compiler, .command = "cc2", .extensions = ".c", .optionString = "y"});
    ProjectRecord other;
    ProjectFile& file = InsertProjectFile(other, nullptr, "fast.c");
    // Both compilers take .c, so the comparison has to follow the file's own tool and not its
    // extension.
    file.tool = &second;
    EXPECT_EQ(OptionsToKeep(file, second, {"y", ""}), OptionSheetResult{});
    EXPECT_EQ(OptionsToKeep(file, second, {"x +a", "-u"}), (OptionSheetResult{"x +a", "-u"}));
}

}  // namespace
}  // namespace vurl
