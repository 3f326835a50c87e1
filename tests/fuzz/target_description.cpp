/*
 * Takes one input as a target file found by a directory scan, as a list of compiler options and as
 * a text with sections.
 */
#include "project/targets/target_description.h"

#include "base/profile.h"
#include "project/targets/generated_texts.h"
#include "project/targets/target_options.h"
#include "tests/fuzz/fuzz.h"
#include "tests/unit/support/fake_disk.h"

namespace vurl {

void Fuzz(std::string_view input) {
    FakeDisk disk;
    disk.Add("c:\\vurl\\devices_abc\\sub\\N16G16.TGT", std::string{input});
    ScanTargetDirectory(disk, "c:\\vurl\\", "devices_abc");

    // The tool starts with options that exclude each other and with an empty word among the
    // incompatible ones, so the added options meet a filled list.
    ToolDefinition compiler{.command = "cc",
                            .options = {{.word = "+a", .incompatible = {"+b", ""}}, {.word = "+b"}},
                            .optionString = "cc +b"};
    AddCompilerOptions(compiler, Profile{input}.ReadSection("OPTION"));
    PreprocessTemplateCommand(compiler.optionString, GenericTarget(), "a.tmp");

    DescriptionSection(input, "[VECTOR]");
    if (const auto linkTemplate = DescriptionSection(input, "[LINK]")) {
        MarkLinkOptions(*linkTemplate, compiler);
        ExpandLinkTemplate(ProjectRecord{}, *linkTemplate);
    }
}

}  // namespace vurl
