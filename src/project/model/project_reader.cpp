/*
 * Builds a project record from a profile, section by section, and tolerates damage by falling back
 * on defaults, empty entries and limits instead of reporting failure. SectionReader fetches typed
 * values from one section and is handed to the shared Map... functions; Sections creates these
 * readers, which draw on one allowance for missing list entries. ReadProject sets the path first,
 * since the directory is derived from it, then reads the general part before the tools, which take
 * a default from it. ContentsReader comes last and walks the tree of groups, then the files
 * outside groups, the headers and the libraries. The settings of compilers and assemblers go into
 * the installed tool lists, not into the record.
 */
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "base/numbers.h"
#include "base/paths.h"
#include "build/tools/installed_tools.h"
#include "project/model/current_project.h"
#include "project/model/group_names.h"
#include "project/model/project_file.h"
#include "project/model/project_keys.h"

namespace vurl {
namespace {

// Stands in for a missing "Derivative" key; a file that spells out this word is likewise taken to
// name no target.
constexpr std::string_view kNoTarget = "UNKNOWN";

// Beyond these two a file is taken to be damaged: no project comes near them.
constexpr size_t kMostMissingEntries = size_t{1} << 14;
// The top-level list has depth 1, so a list at depth 129 is not read. This bounds the recursion of
// ReadGroups.
constexpr int kDeepestGroup = 128;

// Fills fields from the keys of one section. A field whose key is missing keeps its value.
class SectionReader {
public:
    // missingLeft: how many missing entries of counted lists may still be read as empty ones, a
    // count shared by the sections of one file.
    SectionReader(const Profile& profile, std::string name, size_t& missingLeft)
        : profile_(profile), name_(std::move(name)), missingLeft_(&missingLeft) {}

    // Nothing means that the key is missing, which differs from a key with an empty value. List,
    // Documents and the walk through the groups rely on the difference.
    std::optional<std::string_view> Find(std::string_view key) const { return profile_.Find(name_, key); }
    // The fallback replaces a missing key, not an empty value. Without a fallback the two look the
    // same to the caller.
    std::string_view Value(std::string_view key, std::string_view fallback = {}) const {
        return Find(key).value_or(fallback);
    }
    char FirstCharacter(std::string_view key, std::string_view fallback = {}) const {
        const std::string_view value = Value(key, fallback);
        return value.empty() ? '\0' : value.front();
    }

    // An empty value counts as missing, so the default already in the field survives.
    void Text(std::string_view key, std::string& field) const {
        if (const std::string_view value = Value(key); !value.empty()) field = value;
    }
    void OptionalText(std::string_view key, std::string& field) const { Text(key, field); }
    void Flag(std::string_view key, bool& field) const { field = profile_.ReadFlag(name_, key, field); }
    void Letter(std::string_view key, char& field) const {
        if (const char letter = FirstCharacter(key)) field = letter;
    }
    void Number(std::string_view key, int& field) const {
        if (const std::string_view value = Value(key); !value.empty()) field = TextToInt(value, 10).value;
    }
    void Time(std::string_view key, CalendarTime& field) const {
        // Unsigned, the 32 bits last beyond 2038; a negative time is no time, but stays as it was.
        const std::string_view value = Trim(Value(key));
        // The cast to unsigned undoes a wrap into the negative: an int of -294967296 from a text
        // without a minus sign becomes 4000000000.
        const int number = TextToInt(value, 10).value;
        field =
            value.starts_with('-') ? CalendarTime{number} : CalendarTime{static_cast<std::uint32_t>(number)};
    }

    // An unknown or missing word matches no row and leaves the field unchanged.
    void Choice(std::string_view key, StartupKind& field) const {
        for (const auto& [kind, name] : kStartupNames) {
            if (EqualsIgnoringCase(Value(key), name)) field = kind;
        }
    }
    // The first letter decides, in either case, so "Promic" and "p" mean the same. Unlike the
    // choice above, this one assigns in every case: "OFF", an unknown word and a missing key give
    // None.
    void Choice(std::string_view key, PagingStyle& field) const {
        switch (LowerCase(FirstCharacter(key))) {
            case 'y':
            case 's': field = PagingStyle::Standard; break;
            case 'n': field = PagingStyle::Noral; break;
            case 'p': field = PagingStyle::Promic; break;
            default: field = PagingStyle::None; break;
        }
    }
    void Digit(std::string_view key, PagingStyle& field) const {
        field = static_cast<PagingStyle>(DigitOf(key));
    }
    void Digit(std::string_view key, PagingMode& field) const {
        // A value that reads as a set flag means Physical, whatever its digit. Otherwise the digit
        // is the mode, and 0 when there is none.
        field = profile_.ReadFlag(name_, key) ? PagingMode::Physical : static_cast<PagingMode>(DigitOf(key));
    }

    template <typename Settings>
    bool Specifics(std::optional<Settings>& settings) const {
        // With the flag set the settings start afresh from their defaults. The result tells the
        // Map... function whether it may dereference them.
        if (profile_.ReadFlag(name_, "SPECIFICS")) settings.emplace();
        return settings.has_value();
    }

    // A missing entry is an empty one. Counts that no list comes near would fill the memory with
    // them: once the file has had too many, a list ends at its last entry present.
    void List(const CountedList& list, StringList& field) const {
        const size_t count = Count(list);
        // `end` is the size up to the last entry present. With a count of 5, DEF0 and DEF2 present
        // and 2 missing entries left, DEF1 and DEF3 use up the allowance, DEF4 breaks the loop,
        // and the cut back to 3 leaves DEF0, an empty entry and DEF2. With a larger allowance all
        // five would stay, the last two empty.
        size_t end = field.size();
        for (size_t position = 0; position < count; ++position) {
            const auto entry = Find(list.Key(position));
            if (!entry && *missingLeft_ == 0) break;
            if (!entry) --*missingLeft_;
            field.emplace_back(entry.value_or(""));
            if (entry) end = field.size();
        }
        if (*missingLeft_ == 0) field.resize(end);
    }
    // From the last entry down to the first one that is missing; an empty one is kept.
    void Documents(const CountedList& list, StringList& field) const {
        // With a count of 4 and DOC1 missing, DOC3 and DOC2 are taken and DOC0 is not reached. An
        // absurd count costs nothing, because the first missing key ends the loop, so the
        // allowance is not needed here.
        for (size_t position = Count(list); position-- > 0;) {
            const auto path = Find(list.Key(position));
            if (!path) break;
            field.emplace_back(*path);
        }
        // Turns the whole field round, not just what was added, so the field must come in empty.
        std::ranges::reverse(field);
    }
    // The keys 1, 2, ... up to the first one that is missing or empty.
    StringList NumberedValues(size_t limit = SIZE_MAX) const {
        StringList values;
        while (values.size() < limit) {
            const std::string_view value = Value(std::to_string(values.size() + 1));
            if (value.empty()) break;
            values.emplace_back(value);
        }
        return values;
    }
    size_t Count(const CountedList& list) const {
        // A negative count becomes 0 before it turns into a size_t, where -1 would be an enormous
        // number.
        return std::max(TextToInt(Value(list.countKey), 10).value, 0);
    }

private:
    // A digit that names no mode of this version is kept, to be written back as it was.
    int DigitOf(std::string_view key) const {
        // One character is looked at, so "12" gives 1; a missing key or anything but a digit gives
        // 0.
        const char first = FirstCharacter(key);
        return IsDigit(first) ? first - '0' : 0;
    }

    const Profile& profile_;
    std::string name_;
    // A pointer, so that a const reader can spend from the allowance and the other sections of the
    // file see what is left.
    size_t* missingLeft_;
};

struct Sections {
    const Profile& profile;
    size_t* missingLeft;

    SectionReader operator()(std::string name) const { return {profile, std::move(name), *missingLeft}; }
};

void ReadGeneral(const SectionReader& keys, ProjectRecord& project) {
    // A missing key means an application, but a key with an empty value does not begin with 'A'
    // and gives a library.
    project.kind =
        keys.FirstCharacter("Type", "Application") == 'A' ? ProjectKind::Application : ProjectKind::Library;
    project.assemblerPreprocess = keys.FirstCharacter("ASM_PREPROCESS", "NO") != 'N';
    project.revision = keys.FirstCharacter("VURLREV", "2") - '0';

    const std::string_view folder = DirectoryPart(project.filePath);
    const std::string_view given = keys.Value("Directory");
    // Remembered with the text as read, so that the writer can leave the key out again or repeat
    // its form.
    project.directoryGiven = !given.empty();
    project.directoryAsRead = given;
    // Without a key the project's directory is the folder of its file; a relative path is resolved
    // against that folder. This is why filePath must be set before this function runs.
    project.directory = given.empty()           ? std::string{folder}
                        : IsAbsolutePath(given) ? std::string{given}
                                                : FullPath(folder, given);
    keys.Text("DirectoryFilter", project.directoryFilter);
    MapProjectTexts(keys, project);
}

bool ToolSectionHasCmd(Sections section, const std::string& name) {
    return !name.empty() && !section(name).Value("Cmd").empty();
}

void ReadToolSettings(Sections section, ToolDefinition& tool) {
    // The section under the display name counts only if it has a command. Otherwise the one named
    // after the command, or after the kind of tool, is read.
    const SectionReader keys =
        section(ToolSectionHasCmd(section, tool.displayName) ? tool.displayName : CommandSection(tool));
    keys.Text("Cmd", tool.optionString);
    // Assigned even when the key is missing, unlike the fields around it: the tool lists outlast
    // one reading, and flags left by an earlier project would otherwise stay.
    tool.userFlags = keys.Value("UserFlags");
    keys.Text("Extensions", tool.extensions);
}

void ReadTools(Sections section, ProjectRecord& project) {
    for (ToolList* tools : {&AssemblerList(), &CompilerList()}) {
        for (ToolDefinition& tool : *tools) ReadToolSettings(section, tool);
    }
    // Must come before MapTools: the linker's own "OutputFile" key then replaces this default, and
    // a file without the key keeps it. For the librarian no key is mapped.
    project.linker.outputFile = project.librarian.outputFile = project.outputFile;
    MapTools(section, project);
    project.linker.commandFile = LowerCase(project.linker.commandFile);
    // Applies to the first debugger; the second may remain without a command.
    if (project.debuggers[0].command.empty())
        project.debuggers[0].command = DefaultProject().debuggers[0].command;
}

// Reads the groups and the lists of files.
class ContentsReader {
public:
    // Meant for one reading: the lists already seen and the count of unnamed groups build up in
    // the object.
    ContentsReader(Sections section, ProjectRecord& project, const ProjectFileContext& context)
        : section_(section),
          project_(project),
          abbreviate_(context.abbreviateNames),
          report_(context.report) {}

    void Read() {
        ReadGroups("", nullptr, 1);
        // Waits until the whole tree of groups stands, since the two groups that share a file may
        // be far apart in it.
        if (const auto shared = SharedGroupFile(project_))
            report_(SharedFileComplaint(*shared->first, *shared->second));
        ReadGroupFiles({}, nullptr);
        project_.headers = ReadListNodes("Headers");
        project_.libraries = ReadListNodes("Libraries");
    }

private:
    void ReadGroups(const std::string& prefix, ProjectGroup* parent, int depth) {
        // Different groups can lead to one list, even to the one that they stand in. It goes to
        // the first of them, and the user is told.
        const std::string listSection = GroupListSection(prefix);
        const SectionReader list = section_(listSection);
        if (depth > kDeepestGroup) return;
        // Case and outer blanks are dropped, so section names that differ in nothing else count as
        // one list.
        const auto [first, isNew] = listsRead_.try_emplace(LowerCase(Trim(listSection)), parent);
        if (!isNew) {
            // Groups without sub-groups would bring needless complaints, so the user hears of a
            // shared list only if it has a first entry. The top-level call has no parent to name.
            if (parent && list.Find(GroupNames{prefix, 1}.Key()))
                report_(SharedListComplaint(*first->second, *parent));
            return;
        }

        // The numbering ends at the first missing key. An empty name does not end it, since its
        // key is present.
        for (GroupNames names{prefix, 1}; const auto name = list.Find(names.Key()); ++names.number) {
            // A group without a name gets one to be shown and built under, so that its files are
            // not lost; the file keeps what it had.
            const bool named = !Trim(*name).empty();
            // The record keeps groups sorted, so a group's position there can differ from its
            // number in the file. The sections below must therefore be found through `names`.
            ProjectGroup& group = InsertGroupSorted(
                project_, parent, named ? std::string{*name} : CatStrings("Unnamed_", ++unnamed_));
            if (!named) group.nameInFile = *name;
            MapOverrides(section_, names, group);
            ReadGroupFiles(names.Files(), &group);
            MapGroupLists(section_, names, group);
            // The name of an unnamed group was made up above and not taken from the file, so it is
            // not used to look for a list of sub-groups.
            if (named) ReadGroups(prefix + group.name, &group, depth + 1);
        }
    }

    void ReadGroupFiles(const FileListNames& names, ProjectGroup* group) {
        std::list<ProjectFile>& files = FilesUnder(project_, group);
        int number = 0;
        for (const std::string& path : section_(names.List()).NumberedValues()) {
            ProjectFile& file = files.emplace_back();
            file.path = LowerCase(path);
            file.displayName = DisplayName(file.path, abbreviate_);
            file.group = group;
            file.kind = GetBuildFileKind(file.path);

            // The number is the file's place in the list as written: the third path has its
            // options in "FILE3OPTS" behind the group's stem.
            const SectionReader keys = section_(names.Options(++number));
            file.excluded = keys.FirstCharacter("IGNORE") == 'Y';
            if (const std::string_view tool = keys.Value("TOOL"); !tool.empty()) {
                file.tool = FindToolByName(tool);
                // A tool that is not installed here is remembered by name, so that writing the
                // project does not lose it.
                if (!file.tool) file.unknownTool = tool;
            }
            MapFileOptions(keys, file);
        }
        // Must follow the loop, because the options are numbered in the order of the file. Sorting
        // a std::list relinks its nodes, so pointers to the files stay valid.
        files.sort([](const ProjectFile& a, const ProjectFile& b) { return a.path < b.path; });
    }

    // Unlike the files of groups, these paths keep their case and the order of the file.
    std::list<ProjectListNode> ReadListNodes(std::string name) const {
        std::list<ProjectListNode> nodes;
        for (const std::string& path : section_(std::move(name)).NumberedValues()) {
            nodes.push_back({path, DisplayName(path, abbreviate_)});
        }
        return nodes;
    }

    Sections section_;
    ProjectRecord& project_;
    bool abbreviate_;
    void (*report_)(std::string_view text);
    std::unordered_map<std::string, const ProjectGroup*> listsRead_;  // and whose sub-groups they are
    // One count for the whole tree, so the names run Unnamed_1, Unnamed_2 and on without starting
    // again in another group.
    int unnamed_ = 0;
};

}  // namespace

std::optional<TargetChoice> ReadTarget(const Profile& profile) {
    // The reader requires an allowance, though no counted list is read here.
    size_t missingLeft = kMostMissingEntries;
    const SectionReader keys{profile, "Target", missingLeft};
    TargetChoice target{.name = std::string{keys.Value("Derivative", kNoTarget)}};
    if (target.name == kNoTarget) return std::nullopt;
    keys.Text("Directory", target.directory);
    MapTargetChoices(keys, target);
    return target;
}

ViewSettings ReadViewSettings(const Profile& profile, int tabWidth) {
    ViewSettings view{.tabWidth = tabWidth};
    size_t missingLeft = kMostMissingEntries;
    MapView(SectionReader{profile, "Project", missingLeft}, view);
    return view;
}

std::unique_ptr<ProjectRecord> ReadProject(const Profile& profile, std::string_view path,
                                           const ProjectFileContext& context) {
    size_t missingLeft = kMostMissingEntries;
    const Sections section{profile, &missingLeft};
    auto project = std::make_unique<ProjectRecord>();
    project->filePath = path;
    project->baseName = BaseNameNoExt(path);
    project->target = ReadTarget(profile);

    ReadGeneral(section("Project"), *project);
    ReadTools(section, *project);
    MapBuilder(section, *project, context);
    // MapBuilder passes on just the settings of this step, and its command line lies outside them,
    // so it is read here.
    section("Builder.Qhex").Text("Cmd", project->qhex.commandLine);
    MapUserFilters(section, *project);

    const SectionReader defines = section("PROJ_DEFINES");
    // The count limits but does not pad: with "Number" at 5 and the keys 1, 2 and 4 the result is
    // two defines.
    project->defines = defines.NumberedValues(defines.Count(ProjectDefineKeys()));
    section("PROJ_DOCS").Documents(DocumentKeys(), project->documents);
    ContentsReader{section, *project, context}.Read();
    return project;
}

}  // namespace vurl
