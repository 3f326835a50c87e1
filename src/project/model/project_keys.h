// The names in a project file, shared by its reader and its writer. Where a key is read as it is
// written, one Map... function serves both: `keys` is a section that either fills the field or
// writes it. The order of the calls is the order in the file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/text.h"
#include "project/model/project_file.h"

namespace vurl {

struct StartupName {
    StartupKind kind;
    std::string_view name;
};

// The reader looks for a match without regard to case, and a word that is not listed leaves the
// field as it was. The writer looks a kind up here as well, so a new StartupKind needs a row to
// survive a round trip.
constexpr StartupName kStartupNames[] = {
    {StartupKind::Standard, "Std"},
    {StartupKind::DataInitialization, "Init"},
    {StartupKind::UserDefined, "Custom"},
};

// Indexed by the position of a debugger in the project, so there must be a name here for each
// element of that array.
constexpr const char* kDebuggerSections[] = {"Debug", "Debug1"};

// A key with the number of entries, and the entries under a stem followed by their index.
struct CountedList {
    // A view, not a copy: the functions below pass string literals, which outlive the list. The
    // stem is an owned string because it may be put together from a group's prefix.
    std::string_view countKey;
    std::string stem;
    int firstIndex = 0;

    // The position counts from 0 whatever the file does. With stem "DEF" position 2 gives "DEF2";
    // with an empty stem and firstIndex 1, position 0 gives "1".
    std::string Key(size_t position) const { return CatStrings(stem, position + firstIndex); }
};

// In a group's sections the keys begin with the prefix of its list.
inline CountedList DefineKeys(std::string_view prefix = {}) {
    // The prefix goes on the entries but not on the count: for the prefix "Main" the keys are
    // "NbDefines", "MainDEF0", "MainDEF1" and so on.
    return {"NbDefines", CatStrings(prefix, "DEF")};
}
inline CountedList DocumentKeys(std::string_view prefix = {}) {
    return {"NbDocs", CatStrings(prefix, "DOC")};
}
inline CountedList ProjectDefineKeys() {
    // Here the entries are bare numbers from 1 beside a "Number" key. The writer treats this as a
    // counted list, while the reader uses the count merely as an upper limit.
    return {"Number", "", 1};
}

// The sections of the files of a group, or with no stem of the top level.
struct FileListNames {
    // With no stem the names are "Files" and "FILE3OPTS"; with the stem "GROUP2" they are
    // "GROUP2FILES" and "GROUP2FILE3OPTS". The number is the file's key in the list section, from
    // 1, so list and options must be numbered alike.
    std::string stem;

    std::string List() const { return stem.empty() ? "Files" : stem + "FILES"; }
    std::string Options(int number) const { return CatStrings(stem, "FILE", number, "OPTS"); }
};

// A list of groups is stored under a prefix: the names of its ancestors, run together.
inline std::string GroupListSection(std::string_view prefix) {
    // No separator stands between the names, so different paths can meet: "A" with sub-group "BC"
    // and "AB" with sub-group "C" both lead to "ABCGroups". ContentsReader::ReadGroups watches for
    // this.
    return CatStrings(prefix, "Groups");
}

// The names for the group with that number, from 1, in its list.
struct GroupNames {
    // A view of the caller's string, which must live as long as these names are used.
    std::string_view prefix;
    int number;

    // For the prefix "Main" and number 2 this is "Main2", the key that holds the group's name. Its
    // sections start with the stem "MainGROUP2", so they depend on the group's place in its list
    // and not on its own name.
    std::string Key() const { return CatStrings(prefix, number); }
    std::string Stem() const { return CatStrings(prefix, "GROUP", number); }
    std::string Override(const ToolDefinition& tool) const { return CatStrings(Stem(), ':', tool.Name()); }
    FileListNames Files() const { return {Stem()}; }
    std::string Defines() const { return Stem() + "DEFINES"; }
    std::string Documents() const { return Stem() + "DOCS"; }
};

// The section of a tool that has no display name.
inline std::string CommandSection(const ToolDefinition& tool) {
    if (!tool.command.empty()) return tool.command;
    return tool.kind == ToolKind::Assembler ? "Assembler" : "Compiler";
}

// The parameters are templates so that one body takes a mutable project with a SectionReader and a
// const one with a SectionWriter. A new field added here is thereby both read and written.
void MapProjectTexts(const auto& keys, auto& project) {
    keys.Text("IncPath", project.includePath);
    keys.Text("IncPathFilter", project.includeFilter);
    keys.Text("ObjDir", project.objectDirectory);
    keys.Text("LstDir", project.listingDirectory);
    keys.Text("ObjPath", project.objectPath);
    keys.Text("Name", project.name);
    keys.Text("Description", project.description);
    // The reader needs this before it comes to the tools, because ReadTools starts the output
    // files of linker and librarian from it.
    keys.Text("ExecName", project.outputFile);
    keys.Time("DefsChanged", project.definesChanged);
}

void MapView(const auto& keys, auto& view) {
    keys.Number("TabWidth", view.tabWidth);
    keys.Flag("IndentGuides", view.indentGuides);
    keys.Flag("LineNumbers", view.lineNumbers);
    keys.Flag("Folding", view.folding);
}

void MapTargetChoices(const auto& keys, auto& target) {
    keys.Flag("LinkFileAutomatic", target.linkFileAutomatic);
    keys.Flag("VectorsAutomatic", target.vectorsAutomatic);
    keys.Flag("UseFloat", target.useFloatingPoint);
    keys.Choice("Startup", target.startup);
}

void MapLibrarian(const auto& keys, auto& librarian) {
    keys.Flag("Verbose", librarian.verbose);
    keys.Flag("Create", librarian.createNew);
    keys.Flag("NOPATH", librarian.noPathNames);
}

// The optional keys are the ones that the writer erases when the field is empty. When such a key
// is missing, the reader leaves the field alone, so a value put there beforehand serves as the
// default.
void MapLinker(const auto& keys, auto& linker) {
    keys.Text("Cmd", linker.optionString);
    keys.Flag("Verbose", linker.verbose);
    keys.Flag("SymbOnly", linker.symbolsOnly);
    keys.Flag("Physmap", linker.physicalMap);
    keys.Flag("BankSpec", linker.bankSpecification);
    keys.OptionalText("OutputFile", linker.outputFile);
    keys.OptionalText("InCmd", linker.commandFile);
    keys.OptionalText("MapFile", linker.mapFile);
    keys.OptionalText("ErrFile", linker.errorFile);
    keys.OptionalText("Libs", linker.libraries);
    keys.OptionalText("LibPath", linker.librariesPath);
}

void MapDebugger(const auto& keys, auto& debugger) {
    keys.Text("Cmd", debugger.command);
    // When reading, the line above has just filled the command, so the order of the two matters:
    // options count only beside a command.
    if (!debugger.command.empty()) keys.Text("Options", debugger.options);
}

void MapExternalTool(const auto& keys, auto& tool) {
    keys.Text("Cmd", tool.commandLine);
    keys.Text("PARSER", tool.parserName);
    keys.Flag("STDOUT", tool.standardOutput);
    keys.Flag("STDERR", tool.standardError);
    keys.Flag("ERRPARSE", tool.parseErrors);
}

// `section` is a callable that turns a section name into a reader or a writer; the two Sections
// types supply it.
void MapTools(auto section, auto& project) {
    MapLibrarian(section("Librarian"), project.librarian);
    MapLinker(section("Linker"), project.linker);
    for (size_t index = 0; index < project.debuggers.size(); ++index) {
        MapDebugger(section(kDebuggerSections[index]), project.debuggers[index]);
    }
    MapExternalTool(section("EXTTOOL"), project.externalTool);
}

void MapQobj(const auto& keys, auto& step) {
    keys.Text("Cmd", step.commandLine);
    keys.Text("OutputFile", step.outputFile);
}

void MapQprd(const auto& keys, auto& step) {
    keys.Text("Cmd", step.commandLine);
    // When reading, Specifics creates the settings if the file's flag is set; when writing, it
    // stores whether there are any. Either way false means that the optional is empty, and the
    // lines below would dereference nothing. The command line stands before the check because it
    // exists without settings.
    if (!keys.Specifics(step.settings)) return;
    keys.OptionalText("OutputFile", step.settings->outputFile);
    keys.List({"NbFiles", "FILE"}, step.settings->files);
    keys.List({"NbFuncs", "FUNC"}, step.settings->functions);
}

void MapQhex(const auto& keys, auto& settings) {
    if (!keys.Specifics(settings)) return;
    keys.Letter("Format", settings->format);
    keys.Flag("Noheader", settings->noHeader);
    keys.Choice("Paginated", settings->paging);
    keys.Flag("Increasing", settings->increasingAddresses);
    keys.Text("AbsAddr", settings->startAddress);
    keys.Text("Bias", settings->bias);
    keys.Text("Entry", settings->entry);
    keys.Text("MaxBytes", settings->bytesPerLine);
    keys.Text("HeaderString", settings->headerString);
    keys.Text("OutputFile", settings->outputFile);
    keys.List({"NbSegs", "SEG"}, settings->segments);
}

void MapQlabs(const auto& keys, auto& settings) {
    if (!keys.Specifics(settings)) return;
    keys.Flag("AddLibs", settings->processLibraries);
    keys.Flag("Verbose", settings->verbose);
    keys.Flag("LocalDir", settings->projectDirectoryOnly);
    keys.Digit("Paging", settings->paging);
    keys.Text("LsSuffix", settings->listingExtension);
    keys.Text("LsDir", settings->listingDirectory);
    keys.Text("LaSuffix", settings->absoluteExtension);
}

void MapQv695(const auto& keys, auto& settings, const ProjectFileContext& context) {
    if (!keys.Specifics(settings)) return;
    keys.Flag("V4Flag", settings->version4);
    keys.Flag("OldFmt", settings->oldFormat);
    // For a target without paged data the key is neither read nor written, so whatever the profile
    // holds under it stays.
    if (context.targetPagedData) keys.Flag("Dpaged", settings->dataPaging);
    keys.Digit("Paged", settings->paging);
    keys.Flag("Reverse", settings->reverseBitFields);
    keys.Flag("Verbose", settings->verbose);
    keys.Text("OutputFile", settings->outputFile);
    keys.Text("Model", settings->model);
}

void MapQvdwarf(const auto& keys, auto& settings) {
    if (!keys.Specifics(settings)) return;
    keys.Digit("Paged", settings->paging);
    keys.Flag("Reverse", settings->reverseBitFields);
    keys.Flag("Verbose", settings->verbose);
    keys.Flag("LocFlag", settings->locationInformation);
    keys.Flag("DupHeaders", settings->duplicateHeaders);
    keys.Flag("AddStackOffset", settings->stackOffset);
    keys.Text("OutputFile", settings->outputFile);
    keys.Text("PageStart", settings->bankStart);
    keys.Text("PageShift", settings->bankShift);
}

void MapBuilder(auto section, auto& project, const ProjectFileContext& context) {
    // Handles the "Exec" flag that the builder steps have in common and hands back the section for
    // the rest. As an argument it is evaluated before the body of the Map... function runs, so
    // "Exec" comes first in the section.
    const auto step = [&](std::string_view name, auto& record) {
        auto keys = section(CatStrings("Builder.", name));
        keys.Flag("Exec", record.run);
        return keys;
    };
    MapQobj(step("Qobj", project.qobj), project.qobj);
    MapQprd(step("Qprd", project.qprd), project.qprd);
    MapQhex(step("Qhex", project.qhex), project.qhex.settings);
    MapQlabs(step("Qlabs", project.qlabs), project.qlabs.settings);
    MapQv695(step("Qv695", project.qv695), project.qv695.settings, context);
    MapQvdwarf(step("QvDwf", project.qvdwarf), project.qvdwarf.settings);
}

void MapUserStep(const auto& keys, auto& step) {
    keys.Flag("Exec", step.run);
    keys.Text("Cmd", step.commandLine);
}

void MapUserFilters(auto section, auto& project) {
    // One index serves both arrays, so there must be at least as many post-link filters as
    // pre-link ones. Index 0 stands in "Builder.PreUser1" and "Builder.User1".
    for (size_t index = 0; index < project.preLinkFilters.size(); ++index) {
        MapUserStep(section(CatStrings("Builder.PreUser", index + 1)), project.preLinkFilters[index]);
        MapUserStep(section(CatStrings("Builder.User", index + 1)), project.postLinkFilters[index]);
    }
}

// The scope is a group or a file. A file has a section of its own and passes no prefix; the time
// of the last change goes without one in both cases.
void MapDefines(const auto& keys, auto& scope, std::string_view prefix = {}) {
    keys.Time("DefsChanged", scope.definesChanged);
    keys.List(DefineKeys(prefix), scope.defines);
}

// What follows TOOL and IGNORE in a file's section.
void MapFileOptions(const auto& keys, auto& file) {
    keys.OptionalText("CompCmd", file.command);
    keys.OptionalText("UserFlags", file.userFlags);
    MapDefines(keys, file);
    keys.Documents(DocumentKeys(), file.documents);
}

void MapOverrides(auto section, const GroupNames& names, auto& group) {
    // This goes through the overrides that the group already holds and adds none, so when reading
    // they must be in place before the call, each with its tool set. A section for another tool is
    // not looked at.
    for (auto& override : group.overrides) {
        auto keys = section(names.Override(*override.tool));
        keys.Text("Cmd", override.optionString);
        keys.Text("Flags", override.userFlags);
    }
}

void MapGroupLists(auto section, const GroupNames& names, auto& group) {
    // The group's number goes into the section name and the list's prefix into the keys: group 2
    // under "Main" has "MainDEF0" in the section "MainGROUP2DEFINES".
    MapDefines(section(names.Defines()), group, names.prefix);
    section(names.Documents()).Documents(DocumentKeys(names.prefix), group.documents);
}

}  // namespace vurl
