/*
 * Builds command lines in layers: a base command from the file, its group or its tool, then output
 * directories, includes and defines, and last the source path. BatchSameCompiles lets C files with
 * equal settings share a line. AssembleCall and SingleFileCall make a line for one file and pass
 * it to CallForSource, which may rewrite an assembler line into one for the compiler driver. A
 * ToolCall's recorded text can differ from the command that runs.
 */
#include "build/source_commands.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "base/paths.h"
#include "build/tools/driver_options.h"
#include "build/tools/installed_tools.h"

namespace vurl {
namespace {

// The result of ToolForName is dereferenced, so a file without its own tool must have a name that
// some tool handles.
const ToolDefinition& ToolOf(const ProjectFile& file) {
    return file.tool ? *file.tool : *ToolForName(file.path);
}

const ToolOverride* GroupOverride(const ProjectFile& file) {
    if (!file.group) return nullptr;
    // The override is found by the address of the tool's definition, not by its name.
    const auto found = std::ranges::find(file.group->overrides, &ToolOf(file), &ToolOverride::tool);
    return found == file.group->overrides.end() ? nullptr : &*found;
}

std::string WithFlags(const std::string& command, const std::string& userFlags) {
    return userFlags.empty() ? command : CatStrings(command, ' ', userFlags);
}

// The file's own, else its group's, else its tool's.
std::string BaseCommand(const ProjectFile& file) {
    // The flags come from the same level as the command, so a file's userFlags count here only
    // beside its own command.
    if (!file.command.empty()) return WithFlags(file.command, file.userFlags);
    if (const ToolOverride* group = GroupOverride(file); group && !group->optionString.empty())
        return WithFlags(group->optionString, group->userFlags);
    return WithFlags(ToolOf(file).CommandLine(), ToolOf(file).userFlags);
}

// The file's own, else its group's.
const StringList& LocalDefines(const ProjectFile& file) {
    return file.defines.empty() && file.group ? file.group->defines : file.defines;
}

void AddIncludesAndDefines(std::string& command, const ProjectRecord& project, const ProjectFile& file) {
    AddIncludeOptions(command, project.includePath);
    // Define lists replace each other and are not merged: with A on the file, B on the group and C
    // on the project, only A is passed.
    AddDefineOptions(command, LocalDefines(file).empty() ? project.defines : LocalDefines(file));
}

void AddOutputDirOptions(std::string& command, const ProjectRecord& project) {
    // A trailing backslash has to go, since one right before a closing quote would be read as
    // escaping it.
    if (!project.listingDirectory.empty())
        command += " -cl" + QuotedDirectory(WithoutTrailingBackslash(project.listingDirectory));
    if (!project.objectDirectory.empty())
        command += " -co" + QuotedDirectory(WithoutTrailingBackslash(project.objectDirectory));
}

bool HasNonCExtension() {
    for (const ToolDefinition& compiler : CompilerList()) {
        for (const std::string_view extension : Split(compiler.extensions, ";")) {
            // One extension other than .c is enough: ".c;.cpp" gives true, ".c;.C" does not.
            if (!EqualsIgnoringCase(extension, ".c")) return true;
        }
    }
    return false;
}

void AddForceCOption(std::string& command) {
    if (HasNonCExtension()) command += " -ec";
}

std::string SourceArgument(std::string_view path) {
    return ' ' + Quoted(path);
}

// Only the driver can preprocess, and only the driver knows the output directories.
bool NeedsAsmPreprocess(const ProjectRecord& project, std::string_view command) {
    // The added space keeps a longer program name with the same beginning from matching.
    return command.starts_with(AssemblerList().front().command + ' ') &&
           (project.assemblerPreprocess || !project.objectDirectory.empty() ||
            !project.listingDirectory.empty());
}

// The driver hands an option -aX to the assembler as -X; it knows -i, -d and -l itself.
std::string BuildPreprocessAsmCommand(const ProjectRecord& project, std::string_view command) {
    std::string rewritten = CompilerList().front().command + " -ep";
    AddOutputDirOptions(rewritten, project);
    bool quoted = false;
    // The copy starts at the space that NeedsAsmPreprocess matched after the assembler's name.
    for (size_t at = AssemblerList().front().command.size(); at < command.size(); ++at) {
        rewritten += command[at];
        if (command[at] == '"') quoted = !quoted;
        // A dash counts only outside quotes and after white space, so dashes within paths stay as
        // they are. From "-s -iinc" comes "-as -iinc".
        const bool startsOption = !quoted && command[at] == '-' && IsSpace(command[at - 1]);
        if (startsOption && !Contains("idl", command.substr(at + 1, 1))) rewritten += 'a';
    }
    return rewritten;
}

ToolCall CallForSource(const ProjectRecord& project, const std::string& command, std::string_view path) {
    ToolCall call{command + SourceArgument(path)};
    // The recorded text gets the rewritten line too; the shown text is not touched here.
    if (NeedsAsmPreprocess(project, call.command))
        call.command = call.recorded = BuildPreprocessAsmCommand(project, call.command);
    return call;
}

// Without any source yet. The window's handle would mean nothing in the script.
ToolCall BatchCall(const ProjectRecord& project, const ProjectFile& file, const DriverProtocol& driver) {
    std::string head = BaseCommand(file);
    if (driver.keepGoing) head += " -wc";
    AddForceCOption(head);
    // Head and tail are built apart so that the recorded text can join them without -wa and -wb.
    std::string tail;
    AddOutputDirOptions(tail, project);
    AddIncludesAndDefines(tail, project, file);

    ToolCall call{CatStrings(head, " -wa", driver.window, " -wb", driver.message, tail)};
    call.recorded = head + tail;
    return call;
}

void AddToBatch(CompileBatch& batch, ProjectFile* file, const std::string& argument) {
    batch.files.push_back(file);
    // All three texts get the source, so that they go on naming the same files.
    for (std::string* line : {&batch.call.command, &batch.call.shown, &batch.call.recorded})
        *line += argument;
}

using BatchKey = std::tuple<const ProjectGroup*, const ToolDefinition*, std::string, std::string, StringList>;

// Group and tool are compared by address, so files of two different groups never share a batch,
// even with equal settings.
BatchKey KeyOf(const ProjectFile& file) {
    return {file.group, &ToolOf(file), BaseCommand(file), file.userFlags, LocalDefines(file)};
}

}  // namespace

std::vector<CompileBatch> BatchSameCompiles(const ProjectRecord& project,
                                            std::span<ProjectFile* const> cFiles,
                                            const DriverProtocol& driver) {
    std::vector<CompileBatch> batches;
    std::map<BatchKey, size_t> openBatches;
    for (ProjectFile* file : cFiles) {
        const std::string argument = SourceArgument(file->path);
        const auto [entry, isNew] = openBatches.try_emplace(KeyOf(*file));
        // A new entry holds index 0, which means nothing until the branch below sets it.
        size_t& index = entry->second;
        // With 32,760 characters so far and an argument of 10, the sum of 32,770 is over the limit
        // and a new batch opens. The key then points to that batch, so later files with equal
        // settings join it and the full one stays closed.
        if (isNew || batches[index].call.command.size() + argument.size() > kLongestCommandLine) {
            index = batches.size();
            batches.push_back({BatchCall(project, *file, driver)});
        }
        AddToBatch(batches[index], file, argument);
    }
    return batches;
}

std::string ObjectPathOf(const ProjectRecord& project, const ProjectFile& file) {
    const std::string object = ObjectName(file.path);
    // With an object directory "out", the object sub\a.obj becomes out\a.obj; without one, the
    // path from ObjectName is used unchanged.
    return project.objectDirectory.empty() ? object : JoinPath(project.objectDirectory, FileNamePart(object));
}

ToolCall AssembleCall(const ProjectRecord& project, const ProjectFile& file) {
    std::string command = BaseCommand(file);
    AddIncludesAndDefines(command, project, file);
    return CallForSource(project, command, file.path);
}

const ToolDefinition* SingleFileTool(const ProjectFile* file, std::string_view path) {
    if (file && file->tool) return file->tool;
    return ToolForName(file ? file->path : path);
}

std::optional<ToolCall> SingleFileCall(const ProjectRecord& project, const ProjectFile* file,
                                       std::string_view path) {
    const ToolDefinition* tool = SingleFileTool(file, path);
    // This test must precede BaseCommand, which dereferences the tool.
    if (!tool) return std::nullopt;
    if (file) path = file->path;

    std::string command = file ? BaseCommand(*file) : tool->CommandLine();
    // The driver's options mean nothing to an assembler that a file's own tool names.
    if (tool->kind == ToolKind::Compiler) {
        AddForceCOption(command);
        AddOutputDirOptions(command, project);
    }
    if (file) {
        AddIncludesAndDefines(command, project, *file);
    } else {
        // Without a record there are no file or group settings, so the tool's flags and the
        // project's defines apply directly. The flags follow the include options here, while
        // BaseCommand puts them right after the command.
        AddIncludeOptions(command, project.includePath);
        command += ' ' + tool->userFlags;
        AddDefineOptions(command, project.defines);
    }
    return CallForSource(project, command, path);
}

}  // namespace vurl
