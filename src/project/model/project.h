// A project in memory. An empty text or list is one that is not set. Files, groups, headers and
// libraries live in std::list, so that a pointer to one stays good until it is removed.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "base/time_text.h"
#include "build/tools/file_classes.h"
#include "build/tools/tool_definition.h"
#include "project/model/settings.h"

namespace vurl {

// The folders of generated files in a project's directory.
constexpr std::string_view kTempFolder = ".Vurl_Temp";
constexpr std::string_view kGroupsFolder = ".Vurl_Groups";

// The top-level group that holds the vector file of a project with a target.
constexpr std::string_view kVectorGroup = "Vector_File";

// The revision of the project files that are written now.
constexpr int kProjectRevision = 4;

struct FileAnalysis;
struct ProjectGroup;

// What the project, a group and a file each have of their own.
struct ProjectScope {
    StringList defines;
    CalendarTime definesChanged = 0;  // 0: never
    StringList documents;             // the newest first
};

struct ProjectFile : ProjectScope {
    std::string path;  // in lower case; usually relative to the project directory
    std::string displayName;
    ProjectGroup* group = nullptr;  // null at the top level
    BuildFileKind kind = BuildFileKind::Other;

    ToolDefinition* tool = nullptr;
    std::string unknownTool;  // a tool that the project file named and that is not installed here
    std::string command;      // its own option string, in place of its group's or its tool's
    std::string userFlags;

    bool exists = false;
    bool outOfDate = false;
    bool marked = false;  // to be rebuilt whatever the dates say
    bool excluded = false;

    std::shared_ptr<const FileAnalysis> analysis;  // only project/analysis looks inside
};

// A group's own settings for one compiler or assembler.
struct ToolOverride {
    ToolDefinition* tool = nullptr;
    std::string optionString;
    std::string userFlags;
};

struct ProjectGroup : ProjectScope {
    std::string name;
    // What a project file had for a group that it gave no name; the group is shown and built under
    // a name made up for it, and keeps none in the file while nothing else is stored under it.
    std::optional<std::string> nameInFile;
    ProjectGroup* parent = nullptr;  // null at the top level
    std::list<ProjectGroup> groups;  // sorted by name
    std::list<ProjectFile> files;
    std::vector<ToolOverride> overrides;  // one for each compiler, then one for each assembler
};

// A header or a library.
struct ProjectListNode {
    std::string path;
    std::string displayName;
};

enum class StartupKind { None = 0, Standard = 1, DataInitialization = 2, UserDefined = 4 };

struct TargetChoice {
    std::string name;
    std::string directory;  // of its description, relative to the install directory
    bool generic = false;
    bool linkFileAutomatic = false;
    bool vectorsAutomatic = false;
    StartupKind startup = StartupKind::None;
    bool useFloatingPoint = false;
};

enum class ProjectKind { Application = 1, Library = 2 };

// The compiler and assembler settings of the open project live in the installed tools.
struct ProjectRecord : ProjectScope {
    ProjectRecord() = default;
    // Files and groups point at their parents, so a copy would point into its original.
    ProjectRecord(const ProjectRecord&) = delete;
    ProjectRecord& operator=(const ProjectRecord&) = delete;

    ProjectKind kind = ProjectKind::Application;
    bool modified = false;
    bool assemblerPreprocess = false;
    int revision = kProjectRevision;  // of the file that it was read from

    std::string filePath;
    std::string baseName;  // of the project file; the generated files are named after it
    std::string name;
    std::string description;
    std::string outputFile;

    std::string directory;
    bool directoryGiven = false;  // named by the project file, not just its folder
    std::string directoryAsRead;  // as the file named it, perhaps relative to the file's folder
    std::string directoryFilter;
    std::string listingDirectory;
    std::string objectDirectory;
    std::string includePath;
    std::string includeFilter;
    std::string objectPath;

    std::optional<TargetChoice> target;  // nothing for the generic target
    LinkerSettings linker;
    LibrarianSettings librarian;
    std::array<DebuggerSettings, 2> debuggers;

    ObjInspectorStep qobj;
    UtilityStep<DebugInfoSettings> qprd;
    UtilityStep<HexConverterSettings> qhex;
    UtilityStep<AbsListerSettings> qlabs;
    UtilityStep<Ieee695Settings> qv695;
    UtilityStep<DwarfConverterSettings> qvdwarf;
    std::array<UserStep, 2> preLinkFilters;
    std::array<UserStep, 2> postLinkFilters;
    ExternalToolSettings externalTool;

    std::list<ProjectGroup> groups;  // sorted by name
    std::list<ProjectFile> files;    // sorted by path after a load; nothing may rely on that
    std::list<ProjectListNode> headers;
    std::list<ProjectListNode> libraries;

    bool IsOldRevision() const { return revision < 3; }
    bool HasAutomaticLinkFile() const { return target && target->linkFileAutomatic; }
};

// The files and the groups directly under a group, or for null at the top level.
std::list<ProjectFile>& FilesUnder(ProjectRecord& project, ProjectGroup* group);
std::list<ProjectGroup>& GroupsUnder(ProjectRecord& project, ProjectGroup* group);

// A new file with its path, group and kind, in front of the first file whose path is greater.
ProjectFile& InsertProjectFile(ProjectRecord& project, ProjectGroup* group, std::string path);
// A new group with its overrides, in front of the first sibling whose name is greater.
ProjectGroup& InsertGroupSorted(ProjectRecord& project, ProjectGroup* parent, std::string name);

// Takes that very record out of its list, and destroys it.
template <typename Record>
void EraseRecord(std::list<Record>& records, const Record& record) {
    records.remove_if([address = &record](const Record& other) { return &other == address; });
}

// The whole path, or only the file name when names are abbreviated.
std::string DisplayName(std::string_view path, bool abbreviate);

// The one walk over a project. A group's own files come before those of its sub-groups.
enum class WalkOrder { GroupsFirst, TopLevelFirst };

std::vector<ProjectFile*> AllFiles(ProjectRecord& project, WalkOrder order = WalkOrder::GroupsFirst);
std::vector<const ProjectFile*> AllFiles(const ProjectRecord& project,
                                         WalkOrder order = WalkOrder::GroupsFirst);
std::vector<ProjectFile*> AllFiles(ProjectGroup& group);
// Each group is followed by its sub-groups.
std::vector<ProjectGroup*> AllGroups(ProjectRecord& project);
std::vector<const ProjectGroup*> AllGroups(const ProjectRecord& project);

bool ProjectHasFiles(const ProjectRecord& project);

// The file, at any depth, that a path names: case does not matter, and relative paths are taken
// from the project directory.
ProjectFile* FindProjectFile(ProjectRecord& project, std::string_view path);

}  // namespace vurl
