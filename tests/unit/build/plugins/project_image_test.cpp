/*
 * Builds a ProjectImage from a project, destroys the project, and then walks the image through its
 * plain C structures. The walk follows strings, counted lists, tool settings and the links between
 * groups, files and tools, which have to lead to data that outlives the project.
 */
#include "build/plugins/project_image.h"

#include <gtest/gtest.h>

#include <memory>

#include "build/tools/installed_tools.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

TEST(ProjectImage, CanBeWalkedAfterTheProjectHasGone) {
    InstallSampleTools();
    CompilerList().front().command = "a_compiler_with_a_long_name";
    CompilerList().front().options = {{.word = "+fast", .incompatible = {"+small_and_slow", "-n"}}};
    auto project = std::make_unique<ProjectRecord>();
    project->includePath = "inc;..\\shared";
    project->defines = {"A=1", "B"};
    project->qhex.run = true;
    project->qhex.settings = {.paging = PagingStyle::Noral, .segments = {".text"}};
    project->postLinkFilters[0].commandLine = "sign";
    project->linker.mapFile = "out.map";
    ProjectGroup& outer = InsertGroupSorted(*project, nullptr, "Outer");
    ProjectGroup& inner = InsertGroupSorted(*project, &outer, "Inner");
    InsertProjectFile(*project, &inner, "b.s").excluded = true;
    InsertProjectFile(*project, &inner, "a.c").tool = &CompilerList().front();

    // The image asks these for the items of scopes and nodes; this test has no tree, so they
    // answer null to whatever they are given.
    const auto noItem = [](const auto&) { return nullptr; };
    const ProjectImage image{*project, {.isOpen = true, .itemOfScope = noItem, .itemOfNode = noItem}};
    // From here on a pointer into the project would dangle, so what is read below has to belong to
    // the image.
    project.reset();

    const VurlProject& copy = *image.Get();
    EXPECT_EQ(copy.flags, VURL_OPEN_PROJECT);
    EXPECT_STREQ(copy.includePath, "inc;..\\shared");
    // Empty strings and lists arrive as null pointers. There are no files at the top, since both
    // were put in a group.
    EXPECT_FALSE(copy.objectPath || copy.files || copy.headers || copy.target);
    ASSERT_EQ(copy.defines->count, 2);
    const char* const* defines = copy.defines->strings;
    EXPECT_STREQ(defines[1], "B");
    // The array has a null behind its last string, one entry beyond the count of 2.
    EXPECT_EQ(defines[2], nullptr);
    EXPECT_TRUE(copy.steps[2].run);
    // The settings are untyped, so the cast has to match the step: index 2 holds the hex
    // converter's.
    const auto* hex = static_cast<const VurlHexConverterSettings*>(copy.steps[2].settings);
    EXPECT_EQ(hex->paging, 'n');
    EXPECT_STREQ(hex->segments->strings[0], ".text");
    EXPECT_EQ(copy.steps[3].settings, nullptr);
    // The first post-link filter arrives as user step 2.
    EXPECT_STREQ(copy.userSteps[2].commandLine, "sign");
    EXPECT_STREQ(static_cast<const VurlLinkerSettings*>(copy.linker.settings)->mapFile, "out.map");
    EXPECT_STREQ(copy.compilers->command, "a_compiler_with_a_long_name");
    const VurlToolOption* option = copy.compilers->options;
    EXPECT_STREQ(option->word, "+fast");
    EXPECT_STREQ(option->incompatible->word, "+small_and_slow");
    EXPECT_STREQ(option->incompatible->next->word, "-n");

    const VurlGroup* group = copy.groups->groups;
    EXPECT_STREQ(group->name, "Inner");
    EXPECT_EQ(group->parent, copy.groups);
    // Tools are compared by address: an override points at the same entry that the image's tool
    // list starts with.
    EXPECT_EQ(group->overrides->next->tool, copy.assemblers);
    const VurlFile* file = group->files;
    // Files are chained in sorted order, so a.c comes before b.s, which was inserted first.
    EXPECT_STREQ(file->path, "a.c");
    EXPECT_EQ(file->group, group);
    EXPECT_EQ(file->tool, copy.compilers);
    EXPECT_EQ(file->next->kind, VURL_ASSEMBLER_FILE);
    EXPECT_TRUE(file->next->excluded);
    EXPECT_EQ(file->next->next, nullptr);
}

}  // namespace
}  // namespace vurl
