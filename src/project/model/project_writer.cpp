/*
 * Writes a project record into a profile, through the same Map... functions that the reader uses,
 * with SectionWriter in the place of the reader's class. The profile may already hold an older
 * version of the project, so optional keys are erased when empty and leftover numbered paths are
 * removed, while foreign keys stay. WriteProject goes from the general part over the tools and
 * builder steps to the lists, and announces its steps through the context. Groups and files are
 * numbered by their present order in the record, not by the numbers they were read under. The
 * settings of compilers and assemblers come from the installed tool lists.
 */
#include <algorithm>
#include <utility>

#include "base/paths.h"
#include "build/tools/installed_tools.h"
#include "project/model/project_file.h"
#include "project/model/project_keys.h"

namespace vurl {
namespace {

// Writes the keys of one section. A key that is left out is erased: over an older file, whose
// groups and files may stand in another order, it would be read as this record's.
class SectionWriter {
public:
    SectionWriter(Profile& profile, std::string name) : profile_(profile), name_(std::move(name)) {}

    // Writes an empty value too; a key that should vanish when empty goes through OptionalText.
    void Text(std::string_view key, std::string_view value) const { profile_.Write(name_, key, value); }
    void OptionalText(std::string_view key, std::string_view value) const {
        value.empty() ? profile_.Erase(name_, key) : Text(key, value);
    }
    void Flag(std::string_view key, bool value) const { profile_.WriteFlag(name_, key, value); }
    void Letter(std::string_view key, char value) const { Text(key, {&value, 1}); }
    void Number(std::string_view key, long long value) const { profile_.WriteInt(name_, key, value); }
    void Time(std::string_view key, CalendarTime value) const { Number(key, value); }
    // Writes the bare number, so a digit that the reader kept without knowing its mode, such as 7,
    // comes out as 7 again.
    void Digit(std::string_view key, auto value) const { Number(key, static_cast<int>(value)); }

    void Choice(std::string_view key, StartupKind value) const {
        const auto entry = std::ranges::find(kStartupNames, value, &StartupName::kind);
        // The question marks match no name in the table, so on reading the field keeps its
        // default.
        Text(key, entry == std::end(kStartupNames) ? "????" : entry->name);
    }
    void Choice(std::string_view key, PagingStyle value) const {
        // Indexed by the value of the enumerator, so the order must follow PagingStyle and a new
        // style needs a name here. The first letters matter too, because the reader decides by
        // them.
        constexpr std::string_view kNames[] = {"OFF", "Standard", "Promic", "Noral"};
        Text(key, kNames[static_cast<int>(value)]);
    }

    bool Specifics(const auto& settings) const {
        // Written even when false, or an older flag would bring settings back on the next reading.
        // The remaining keys may stay, since the reader passes them by without the flag.
        Flag("SPECIFICS", settings.has_value());
        return settings.has_value();
    }

    void List(const CountedList& list, const StringList& entries) const {
        // The count decides how much is read back. If 3 entries replace 5, DEF3 and DEF4 may
        // remain in the profile but lie beyond the count; for an empty list the count itself is
        // erased.
        OptionalText(list.countKey, entries.empty() ? "" : std::to_string(entries.size()));
        for (size_t position = 0; position < entries.size(); ++position) {
            Text(list.Key(position), entries[position]);
        }
    }
    void Documents(const CountedList& list, const StringList& entries) const { List(list, entries); }

    // The keys 1, 2, ... of files, headers or libraries.
    void NumberedPaths(const auto& records) const {
        // These lists have no count and end at the first missing key, so leftovers would be read
        // as further paths. With 3 records over an older 5, the loop below erases 4 and 5 and
        // stops at 6.
        int number = 0;
        for (const auto& record : records) Text(std::to_string(++number), record.path);
        while (profile_.Find(name_, std::to_string(++number))) profile_.Erase(name_, std::to_string(number));
    }

private:
    Profile& profile_;
    std::string name_;
};

struct Sections {
    Profile& profile;

    SectionWriter operator()(std::string name) const { return {profile, std::move(name)}; }
};

// The form that was read, as long as it still leads to the directory: a relative one lets the
// project move with its folder.
std::string_view DirectoryToWrite(const ProjectRecord& project) {
    // The result is a view into the project's own strings, so the project must outlive it.
    const std::string_view given = project.directoryAsRead;
    if (given.empty()) return project.directory;
    // Resolved in the same way as in ReadGeneral, so an unchanged directory compares equal and the
    // relative form goes back. Once the user has chosen another directory the two differ, and the
    // new one is written.
    const std::string read =
        IsAbsolutePath(given) ? std::string{given} : FullPath(DirectoryPart(project.filePath), given);
    return EqualsIgnoringCase(read, project.directory) ? given : project.directory;
}

void WriteGeneral(const SectionWriter& keys, const ProjectRecord& project, const ViewSettings& view) {
    keys.Text("Type", project.kind == ProjectKind::Application ? "APPLICATION" : "LIBRARY");
    keys.Flag("ASM_PREPROCESS", project.assemblerPreprocess);
    // A project whose file had no such key stays without one, and the reader takes the folder of
    // the file again.
    if (project.directoryGiven) keys.Text("Directory", DirectoryToWrite(project));
    keys.Text("DirectoryFilter", project.directoryFilter);
    // The revision of this program, not the one that was read into the record.
    keys.Number("VURLREV", kProjectRevision);
    MapProjectTexts(keys, project);
    MapView(keys, view);
}

void WriteTarget(const SectionWriter& keys, const TargetChoice& target) {
    keys.Text("Derivative", target.name);
    keys.OptionalText("Directory", target.directory);
    keys.Flag("Generic", target.generic);
    MapTargetChoices(keys, target);
}

void WriteToolSettings(Sections section, const ToolDefinition& tool) {
    const SectionWriter keys = section(tool.displayName.empty() ? CommandSection(tool) : tool.displayName);
    // Without a command the reader would pass the section by, and with it the flags and extensions.
    keys.Text("Cmd", tool.CommandLine());
    keys.Text("UserFlags", tool.userFlags);
    keys.Text("Extensions", tool.extensions);
}

// Only earlier versions read these.
void WriteLegacySections(Sections section, const ProjectRecord& project, const ProjectFileContext& context) {
    // The sections have the builder steps' names without "Builder." and without the "Exec" flag.
    // The first two steps have a command line even without settings, so they are written in any
    // case; of the others nothing but settings goes here.
    MapQobj(section("Qobj"), project.qobj);
    MapQprd(section("Qprd"), project.qprd);
    if (project.qhex.settings) MapQhex(section("Qhex"), project.qhex.settings);
    if (project.qlabs.settings) MapQlabs(section("Qlabs"), project.qlabs.settings);
    if (project.qv695.settings) MapQv695(section("Qv695"), project.qv695.settings, context);
    if (project.qvdwarf.settings) MapQvdwarf(section("QvDwf"), project.qvdwarf.settings);
}

void WriteFileOptions(const SectionWriter& keys, const ProjectFile& file) {
    // For the record in the section itself: the reader takes the path from the list section.
    keys.Text("FileName", file.path);
    // A file of a group has these two in the other order.
    if (file.group) keys.Flag("IGNORE", file.excluded);
    // A name that matched no installed tool goes back as it was read. With no tool at all the key
    // is erased, since this number may have belonged to another file in the older profile.
    keys.OptionalText("TOOL", !file.unknownTool.empty() ? file.unknownTool
                              : file.tool               ? file.tool->Name()
                                                        : "");
    if (!file.group) keys.Flag("IGNORE", file.excluded);
    MapFileOptions(keys, file);
}

void WriteGroupFiles(Sections section, const FileListNames& names, const std::list<ProjectFile>& files) {
    // The list and the loop below run through the same files in the same order, which is what ties
    // key 3 to the section "FILE3OPTS".
    section(names.List()).NumberedPaths(files);
    int number = 0;
    for (const ProjectFile& file : files) WriteFileOptions(section(names.Options(++number)), file);
}

void WriteGroups(Sections section, const std::string& prefix, const std::list<ProjectGroup>& groups) {
    // The numbering starts again in each list; the increment at the top of the loop makes the
    // first group number 1.
    GroupNames names{prefix, 0};
    for (const ProjectGroup& group : groups) {
        ++names.number;
        // Sub-groups need a name to be listed under.
        const bool keepsNoName = group.nameInFile && group.groups.empty();
        // A group read without a name gets its empty name back while it has no sub-groups. Once it
        // has some, the made-up name is written, so that the reader finds them: at the top level,
        // "Unnamed_1" leads to "Unnamed_1Groups".
        section(GroupListSection(prefix)).Text(names.Key(), keepsNoName ? *group.nameInFile : group.name);
        MapOverrides(section, names, group);
        WriteGroupFiles(section, names.Files(), group.files);
        MapGroupLists(section, names, group);
        // The prefix grows by the name in the record, which is the one written above whenever
        // there are sub-groups.
        WriteGroups(section, prefix + group.name, group.groups);
    }
}

}  // namespace

void WriteProject(Profile& profile, const ProjectRecord& project, const ViewSettings& view,
                  const ProjectFileContext& context) {
    const Sections section{profile};
    context.showStep("Writing General Info ..");
    WriteGeneral(section("Project"), project, view);
    if (project.target) WriteTarget(section("Target"), *project.target);

    context.showStep("Writing Tools Info ..");
    for (const ToolList* tools : {&AssemblerList(), &CompilerList()}) {
        for (const ToolDefinition& tool : *tools) WriteToolSettings(section, tool);
    }
    MapTools(section, project);
    WriteLegacySections(section, project, context);
    // Repeats the settings of the legacy sections under "Builder." names, which are the ones that
    // ReadProject looks at.
    MapBuilder(section, project, context);
    context.showStep("Writing Builder Info ..");
    MapUserFilters(section, project);

    context.showStep("Writing Defines Info ..");
    section("PROJ_DEFINES").List(ProjectDefineKeys(), project.defines);
    context.showStep("Writing Docs Info ..");
    section("PROJ_DOCS").Documents(DocumentKeys(), project.documents);

    context.showStep("Writing Groups Info ..");
    WriteGroups(section, "", project.groups);
    context.showStep("Writing Files Info ..");
    // Empty names stand for the top level, so these files go to "Files" and "FILE1OPTS" onwards.
    WriteGroupFiles(section, {}, project.files);
    context.showStep("Writing Headers Info ..");
    section("Headers").NumberedPaths(project.headers);
    context.showStep("Writing Libraries Info ..");
    section("Libraries").NumberedPaths(project.libraries);
}

}  // namespace vurl
