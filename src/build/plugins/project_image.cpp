#include "build/plugins/project_image.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "build/tools/installed_tools.h"

namespace vurl {
namespace {

char PagingLetter(PagingStyle style) {
    switch (style) {
        case PagingStyle::Standard: return 's';
        case PagingStyle::Promic: return 'p';
        case PagingStyle::Noral: return 'n';
        default: return '\0';
    }
}

}  // namespace

template <typename Record>
Record* ProjectImage::New(const Record& value, size_t extraBytes) {
    const size_t size = sizeof value + extraBytes;
    return new (std::memset(memory_.allocate(size), 0, size)) Record{value};
}

template <typename Record>
const Record* ProjectImage::Chain(const auto& elements, auto make) {
    const Record* first = nullptr;
    const Record** link = &first;
    for (const auto& element : elements) {
        Record* record = make(element);
        *link = record;
        link = &record->next;
    }
    return first;
}

ProjectImage::ProjectImage(const ProjectRecord& project, ProjectSurroundings surroundings)
    : surroundings_(std::move(surroundings)) {
    image_.kind = static_cast<uint16_t>(project.kind);
    image_.flags = surroundings_.isOpen ? VURL_OPEN_PROJECT : VURL_DEFAULT_PROJECT;
    image_.directoryGiven = project.directoryGiven;
    image_.modified = project.modified;
    image_.assemblerPreprocess = project.assemblerPreprocess;
    image_.definesChanged = static_cast<int32_t>(project.definesChanged);
    CopyNames(project);

    // The files and the groups point at these.
    image_.assemblers = Tools(AssemblerList());
    image_.compilers = Tools(CompilerList());
    CopyLinkTools(project);
    CopySteps(project);
    CopyCommands(project);

    image_.groups = Groups(project.groups, nullptr);
    image_.files = Files(project.files, nullptr);
    image_.headers = Nodes(project.headers);
    image_.libraries = Nodes(project.libraries);
    image_.defines = Strings(project.defines);
    image_.documents = Documents(project.documents);
    image_.item = surroundings_.itemOfScope(project);
    image_.target = project.target ? Target(*project.target) : nullptr;
}

const char* ProjectImage::Text(std::string_view text) {
    if (text.empty()) return nullptr;
    char* copy = New('\0', text.size());
    text.copy(copy, text.size());
    return copy;
}

const VurlStringList* ProjectImage::Strings(const StringList& strings) {
    if (strings.empty()) return nullptr;
    auto* list =
        New(VurlStringList{.count = static_cast<int32_t>(strings.size())}, strings.size() * sizeof(char*));
    const char** entry = list->strings;
    for (const std::string& text : strings) *entry++ = text.empty() ? "" : Text(text);
    return list;
}

const VurlDocument* ProjectImage::Documents(const StringList& paths) {
    return Chain<VurlDocument>(
        paths, [this](const std::string& path) { return New(VurlDocument{.path = Text(path)}); });
}

const VurlToolOption* ProjectImage::Options(const std::vector<ToolOption>& options) {
    return Chain<VurlToolOption>(options, [this](const ToolOption& option) {
        return New(VurlToolOption{.snapshot = option.snapshot,
                                  .affectsLinkFile = option.affectsLinkFile,
                                  .selected = option.selected,
                                  .page = option.page,
                                  .label = Text(option.label),
                                  .word = Text(option.word),
                                  .incompatible = IncompatibleOptions(option.incompatible)});
    });
}

const VurlIncompatibleOption* ProjectImage::IncompatibleOptions(const StringList& words) {
    return Chain<VurlIncompatibleOption>(words, [this](const std::string& word) {
        VurlIncompatibleOption* image = New(VurlIncompatibleOption{}, word.size());
        // With its zero, since the record's padding need not be clear.
        std::memcpy(reinterpret_cast<char*>(image) + offsetof(VurlIncompatibleOption, word), word.c_str(),
                    word.size() + 1);
        return image;
    });
}

const VurlTool* ProjectImage::Tools(const ToolList& tools) {
    return Chain<VurlTool>(tools, [this](const ToolDefinition& tool) {
        VurlTool* image = New(VurlTool{.kind = static_cast<int32_t>(tool.kind),
                                       .optionString = Text(tool.optionString),
                                       .options = Options(tool.options),
                                       .userFlags = Text(tool.userFlags),
                                       .displayName = Text(tool.displayName),
                                       .extensions = Text(tool.extensions)},
                              tool.command.size());
        tool.command.copy(reinterpret_cast<char*>(image) + offsetof(VurlTool, command), tool.command.size());
        tools_[&tool] = image;
        return image;
    });
}

const VurlListNode* ProjectImage::Nodes(const std::list<ProjectListNode>& nodes) {
    return Chain<VurlListNode>(nodes, [&](const ProjectListNode& node) {
        return New(VurlListNode{.path = Text(node.path),
                                .displayName = Text(node.displayName),
                                .item = surroundings_.itemOfNode(node)});
    });
}

const VurlFile* ProjectImage::Files(const std::list<ProjectFile>& files, const VurlGroup* group) {
    return Chain<VurlFile>(files, [&](const ProjectFile& file) {
        return New(VurlFile{.group = group,
                            .exists = file.exists,
                            .outOfDate = file.outOfDate,
                            .marked = file.marked,
                            .kind = static_cast<uint16_t>(file.kind),
                            .definesChanged = static_cast<int32_t>(file.definesChanged),
                            .item = surroundings_.itemOfScope(file),
                            .path = Text(file.path),
                            .displayName = Text(file.displayName),
                            .tool = tools_[file.tool],
                            .command = Text(file.command),
                            .userFlags = Text(file.userFlags),
                            .defines = Strings(file.defines),
                            .documents = Documents(file.documents),
                            .excluded = file.excluded});
    });
}

const VurlGroup* ProjectImage::Groups(const std::list<ProjectGroup>& groups, const VurlGroup* parent) {
    return Chain<VurlGroup>(groups, [&](const ProjectGroup& group) {
        VurlGroup* image = New(VurlGroup{.parent = parent,
                                         .definesChanged = static_cast<int32_t>(group.definesChanged),
                                         .name = Text(group.name),
                                         .item = surroundings_.itemOfScope(group),
                                         .overrides = Overrides(group.overrides),
                                         .defines = Strings(group.defines),
                                         .documents = Documents(group.documents)});
        image->groups = Groups(group.groups, image);
        image->files = Files(group.files, image);
        return image;
    });
}

const VurlToolOverride* ProjectImage::Overrides(const std::vector<ToolOverride>& overrides) {
    return Chain<VurlToolOverride>(overrides, [this](const ToolOverride& own) {
        return New(VurlToolOverride{.tool = tools_[own.tool],
                                    .optionString = Text(own.optionString),
                                    .userFlags = Text(own.userFlags)});
    });
}

const VurlTarget* ProjectImage::Target(const TargetChoice& target) {
    return New(VurlTarget{.name = Text(target.name),
                          .directory = Text(target.directory),
                          .generic = target.generic,
                          .linkFileAutomatic = target.linkFileAutomatic,
                          .vectorsAutomatic = target.vectorsAutomatic,
                          .startup = static_cast<int32_t>(target.startup),
                          .useFloatingPoint = target.useFloatingPoint});
}

const VurlDebugInfoSettings* ProjectImage::Settings(const DebugInfoSettings& settings) {
    return New(VurlDebugInfoSettings{.outputFile = Text(settings.outputFile),
                                     .files = Strings(settings.files),
                                     .functions = Strings(settings.functions)});
}

const VurlHexConverterSettings* ProjectImage::Settings(const HexConverterSettings& settings) {
    return New(VurlHexConverterSettings{.format = settings.format,
                                        .noHeader = settings.noHeader,
                                        .paging = PagingLetter(settings.paging),
                                        .increasingAddresses = settings.increasingAddresses,
                                        .startAddress = Text(settings.startAddress),
                                        .bias = Text(settings.bias),
                                        .entry = Text(settings.entry),
                                        .bytesPerLine = Text(settings.bytesPerLine),
                                        .headerString = Text(settings.headerString),
                                        .outputFile = Text(settings.outputFile),
                                        .segments = Strings(settings.segments)});
}

const VurlAbsListerSettings* ProjectImage::Settings(const AbsListerSettings& settings) {
    return New(VurlAbsListerSettings{.processLibraries = settings.processLibraries,
                                     .verbose = settings.verbose,
                                     .projectDirectoryOnly = settings.projectDirectoryOnly,
                                     .paging = static_cast<int32_t>(settings.paging),
                                     .listingExtension = Text(settings.listingExtension),
                                     .absoluteExtension = Text(settings.absoluteExtension),
                                     .listingDirectory = Text(settings.listingDirectory)});
}

const VurlIeee695Settings* ProjectImage::Settings(const Ieee695Settings& settings) {
    return New(VurlIeee695Settings{.version4 = settings.version4,
                                   .oldFormat = settings.oldFormat,
                                   .paging = static_cast<int32_t>(settings.paging),
                                   .dataPaging = settings.dataPaging,
                                   .reverseBitFields = settings.reverseBitFields,
                                   .verbose = settings.verbose,
                                   .outputFile = Text(settings.outputFile),
                                   .model = Text(settings.model)});
}

const VurlDwarfConverterSettings* ProjectImage::Settings(const DwarfConverterSettings& settings) {
    return New(VurlDwarfConverterSettings{.paging = static_cast<int32_t>(settings.paging),
                                          .reverseBitFields = settings.reverseBitFields,
                                          .verbose = settings.verbose,
                                          .locationInformation = settings.locationInformation,
                                          .duplicateHeaders = settings.duplicateHeaders,
                                          .stackOffset = settings.stackOffset,
                                          .bankStart = Text(settings.bankStart),
                                          .bankShift = Text(settings.bankShift),
                                          .outputFile = Text(settings.outputFile)});
}

void ProjectImage::CopyNames(const ProjectRecord& project) {
    image_.filePath = Text(project.filePath);
    image_.baseName = Text(project.baseName);
    image_.name = Text(project.name);
    image_.outputFile = Text(project.outputFile);
    image_.description = Text(project.description);
    image_.directory = Text(project.directory);
    image_.directoryFilter = Text(project.directoryFilter);
    image_.listingDirectory = Text(project.listingDirectory);
    image_.objectDirectory = Text(project.objectDirectory);
    image_.includePath = Text(project.includePath);
    image_.includeFilter = Text(project.includeFilter);
    image_.objectPath = Text(project.objectPath);
}

void ProjectImage::CopyLinkTools(const ProjectRecord& project) {
    const LinkerSettings& linker = project.linker;
    image_.linker.kind = VURL_LINKER;
    image_.linker.optionString = Text(linker.optionString);
    image_.linker.settings = New(VurlLinkerSettings{.verbose = linker.verbose,
                                                    .symbolsOnly = linker.symbolsOnly,
                                                    .physicalMap = linker.physicalMap,
                                                    .bankSpecification = linker.bankSpecification,
                                                    .outputFile = Text(linker.outputFile),
                                                    .commandFile = Text(linker.commandFile),
                                                    .mapFile = Text(linker.mapFile),
                                                    .errorFile = Text(linker.errorFile),
                                                    .libraries = Text(linker.libraries),
                                                    .librariesPath = Text(linker.librariesPath)});

    const LibrarianSettings& librarian = project.librarian;
    image_.librarian.settings = New(VurlLibrarianSettings{.verbose = librarian.verbose,
                                                          .createNew = librarian.createNew,
                                                          .noPathNames = librarian.noPathNames,
                                                          .outputFile = Text(librarian.outputFile)});
}

void ProjectImage::CopySteps(const ProjectRecord& project) {
    VurlTool* tool = image_.steps;
    *tool++ = {.run = project.qobj.run,
               .optionString = Text(project.qobj.commandLine),
               .outputFile = Text(project.qobj.outputFile)};
    const auto copy = [&](const auto& step) {
        *tool++ = {.run = step.run,
                   .optionString = Text(step.commandLine),
                   .settings = step.settings ? Settings(*step.settings) : nullptr};
    };
    copy(project.qprd);
    copy(project.qhex);
    copy(project.qlabs);
    copy(project.qv695);
    copy(project.qvdwarf);
}

void ProjectImage::CopyCommands(const ProjectRecord& project) {
    VurlDebugger* debugger = image_.debuggers;
    for (const DebuggerSettings& settings : project.debuggers)
        *debugger++ = {Text(settings.command), Text(settings.options)};

    const ExternalToolSettings& external = project.externalTool;
    image_.externalTool = {.standardError = external.standardError,
                           .standardOutput = external.standardOutput,
                           .parseErrors = external.parseErrors,
                           .parserName = Text(external.parserName),
                           .parserFile = Text(surroundings_.parserFile),
                           .commandLine = Text(external.commandLine)};

    VurlUserStep* userStep = image_.userSteps;
    for (const auto* filters : {&project.preLinkFilters, &project.postLinkFilters}) {
        for (const UserStep& filter : *filters) *userStep++ = {filter.run, Text(filter.commandLine)};
    }
}

}  // namespace vurl
