#include "build/options/tool_options.h"

#include <algorithm>

#include "build/linkfile/link_file_commands.h"
#include "build/options/option_sheet.h"
#include "build/options/select_tool.h"
#include "build/tools/installed_tools.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "project/targets/generated_files.h"
#include "project/targets/targets.h"

namespace vurl {
namespace {

BuildFileKind KindOfSources(const ToolDefinition& tool) {
    return tool.kind == ToolKind::Compiler ? BuildFileKind::C : BuildFileKind::Assembler;
}

// The snapshots keep the selection that is being replaced.
void ReplaceOptions(ToolDefinition& tool, const OptionSheetResult& options) {
    SelectOptionsFromString(tool.optionString, tool);
    for (ToolOption& option : tool.options) option.snapshot = option.selected;
    tool.optionString = options.commandLine;
    tool.userFlags = options.userFlags;
    SelectOptionsFromString(tool.optionString, tool);
}

void RefreshAutomaticLinkFile(const ToolDefinition& compiler) {
    if (!CurrentProject().HasAutomaticLinkFile() || !WarnOptionsAffectLink(compiler)) return;
    DeleteLinkTemp(kPreprocessedTemplate);
    OpenLinkFile();
}

}  // namespace

void EditDefaultToolOptions(ToolDefinition& tool) {
    const auto result = RunToolOptionSheet(tool);
    if (!result) return;
    ReplaceOptions(tool, *result);
    SetProjectModified();
    MarkProjectFilesOfKind(KindOfSources(tool));
    if (tool.kind == ToolKind::Compiler) RefreshAutomaticLinkFile(tool);
}

void EditGroupOptions(HWND owner, ProjectGroup& group, ToolKind kind) {
    const ToolDefinition* tool = SelectTool(kind == ToolKind::Compiler ? CompilerList() : AssemblerList());
    const auto entry = std::ranges::find(group.overrides, tool, &ToolOverride::tool);
    if (entry == group.overrides.end()) return;

    const OptionSheetResult own{entry->optionString, entry->userFlags};
    const auto result = RunOwnOptionSheet(owner, *tool, group.name, own, {.commandLine = tool->optionString});
    if (!result) return;
    entry->optionString = result->commandLine;
    entry->userFlags = result->userFlags;
    SetProjectModified();
    if (*result != own) MarkGroupOfType(group, KindOfSources(*tool));
}

void EditFileOptions(HWND owner, ProjectFile& file) {
    const ToolDefinition* tool = SheetToolOf(file);
    if (!tool) return;

    const OptionSheetResult own{file.command, file.userFlags};
    const auto result =
        RunOwnOptionSheet(owner, *tool, file.path, own, {tool->optionString, tool->userFlags});
    if (!result) return;
    const OptionSheetResult kept = OptionsToKeep(file, *tool, *result);
    file.command = kept.commandLine;
    file.userFlags = kept.userFlags;
    SetProjectModified();
    if (!result->IsEmpty() || !own.IsEmpty()) MarkFile(file);
}

}  // namespace vurl
