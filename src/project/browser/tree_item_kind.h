/*
 * Names the kinds of item in the project trees, and gathers them into families through constexpr
 * tests. Source files, groups and the Source Files item change kind with their state, so code that
 * means one of them in whatever state has to use a test and not compare with a single kind. A new
 * state needs adding to its test as well as to the enum.
 */
#pragma once

#include <cstdint>

namespace vurl {

// What an item of the project trees stands for, and for files and groups in which state. It is kept
// as the item's parameter.
enum class TreeItemKind : std::uint16_t {
    // Zero, so that a value-initialized kind is None, which fails all the tests below.
    None = 0,

    // The File View
    Project = 100,
    // The numbers follow no order. They only have to differ: two equal ones would compile here,
    // yet the code could no longer tell the kinds apart.
    Target = 600,
    Description = 102,
    OutputFile = 131,
    OutputLibrary = 181,
    SourceFiles = 113,
    StaleSourceFiles = 114,
    MarkedSourceFiles = 162,
    HeaderFiles = 171,
    Header = 172,
    LibraryFiles = 180,
    Library = 184,
    ProjectDirectory = 103,
    SubDirectory = 112,
    // Not one of IsFileKind, though such an item can be edited and dragged like a source file.
    ListedFile = 109,
    ListingDirectory = 601,
    ObjectDirectory = 602,
    IncludePaths = 104,
    ObjectPaths = 200,
    SearchDirectory = 111,
    ProjectDefines = 149,
    Define = 150,
    ProjectDocuments = 152,
    Document = 153,

    Group = 163,
    MarkedGroup = 164,
    StaleGroup = 165,
    GroupOptions = 170,
    GroupAssemblerOptions = 168,
    GroupCompilerOptions = 169,
    GroupDefines = 167,
    GroupDocuments = 166,

    // The states of a source file, from here to ExcludedFile, share one item whose kind changes.
    File = 105,
    StaleFile = 106,
    MissingFile = 107,
    MarkedFile = 161,
    ExcludedFile = 603,
    FileDate = 126,
    FileDocuments = 151,
    FileCompiler = 176,
    FileAssembler = 177,
    FileOptions = 128,
    FileDefines = 148,
    Dependencies = 110,
    Include = 127,
    FileFunctions = 154,
    FileFunction = 155,
    FileFunctionElsewhere = 310,
    FileVariables = 156,
    FileVariable = 157,
    FileVariableElsewhere = 312,

    // The Data View
    Functions = 300,
    Function = 301,
    FunctionElsewhere = 311,
    Variables = 302,
    Variable = 303,
    VariableElsewhere = 313,

    // The Tools view
    Tools = 115,
    Compiler = 116,
    CompilerOptions = 118,
    Assembler = 119,
    AssemblerOptions = 121,
    Extensions = 174,
    Extension = 175,
    Linker = 122,
    LinkerOptions = 124,
    CommandFile = 138,
    CreateCommandFile = 173,
    Librarian = 182,
    LibrarianOptions = 183,
    Builder = 159,
    BuilderOptions = 160,
    ObjInspector = 132,
    ObjInspectorOptions = 134,
    HexConverter = 139,
    HexConverterOptions = 141,
    DebugInfo = 135,
    DebugInfoOptions = 137,
    AbsLister = 142,
    AbsListerOptions = 144,
    Ieee695Converter = 143,
    Ieee695Options = 145,
    DwarfConverter = 146,
    DwarfConverterOptions = 147,
    // Starting a debugger from a tree gives slot 0 for this kind and slot 1 for SecondDebugger.
    FirstDebugger = 129,
    FirstDebuggerOptions = 202,
    SecondDebugger = 201,
    SecondDebuggerOptions = 203,
    ExternalCommand = 190,
    ExternalCommandOptions = 191,
    MisraChecker = 500,
    MisraOptions = 501,
};

// A source file that exists and takes part in the build.
constexpr bool IsBuiltFileKind(TreeItemKind kind) {
    return kind == TreeItemKind::File || kind == TreeItemKind::StaleFile || kind == TreeItemKind::MarkedFile;
}

// Wider than IsBuiltFileKind: a missing or excluded file still has its item, but clicks with Shift
// or Control and the Delete key pass it over.
constexpr bool IsFileKind(TreeItemKind kind) {
    return IsBuiltFileKind(kind) || kind == TreeItemKind::MissingFile || kind == TreeItemKind::ExcludedFile;
}

constexpr bool IsGroupKind(TreeItemKind kind) {
    return kind == TreeItemKind::Group || kind == TreeItemKind::MarkedGroup ||
           kind == TreeItemKind::StaleGroup;
}

// Named one by one because the values are no range: they are 113, 114 and 162, and Include, 127,
// lies between them.
constexpr bool IsSourceFilesKind(TreeItemKind kind) {
    return kind == TreeItemKind::SourceFiles || kind == TreeItemKind::MarkedSourceFiles ||
           kind == TreeItemKind::StaleSourceFiles;
}

// Listing, object and search directories are left out, so opening one does not list a directory.
constexpr bool IsDirectoryKind(TreeItemKind kind) {
    return kind == TreeItemKind::ProjectDirectory || kind == TreeItemKind::SubDirectory;
}

// Such an item has its button before it has children.
constexpr bool IsFilledOnOpening(TreeItemKind kind) {
    // Without the button the user could not open the item, and opening is what gives it its
    // children.
    return IsFileKind(kind) || IsDirectoryKind(kind);
}

}  // namespace vurl
