/*
 * Holds two fixed tables for the trees: the bitmap names behind the images, and the look and popup
 * menu of each kind of item. A caller passes a kind to TraitsOf and gets an image, whose number is
 * its place in the list from TreeBitmapNames. State is expressed by the kind itself: the stale,
 * marked and plain forms of a group have their own rows with different images but name the same
 * popup, so a change of state alters the picture and not the menu. Nothing here changes at run
 * time.
 */
#include "project/browser/kind_table.h"

#include <algorithm>

namespace vurl {
namespace {

using Image = TreeImage;
using Kind = TreeItemKind;

// The place of a name is its meaning: the name at index n is the bitmap for the TreeImage of value
// n. Project, for example, has the value 6, and CPROJMAP is the seventh name. A new image
// therefore needs its name at the same place here as in the enum; a name put in elsewhere would
// shift the pictures of all the images after it.
constexpr const char* kBitmapNames[] = {
    "EXTCMDMAP",  "ATOOLMAP",  "BUILDERMAP", "CTOOLMAP",   "EXTENMAP",   "LTOOLMAP",  "CPROJMAP",
    "OPROJMAP",   "NAMEMAP",   "CCDIRMAP",   "MCDIRMAP",   "CDIRMAP",    "ODIRMAP",   "CODIRMAP",
    "MODIRMAP",   "DESCMAP",   "INCMAP",     "OBJPATH",    "SRCMAP",     "CLOCKMAP",  "DEPNMAP",
    "NOFILEMAP",  "CFILEMAP",  "IFILEMAP",   "OIFILEMAP",  "OFILEMAP",   "CCFILEMAP", "COFILEMAP",
    "MCFILEMAP",  "MOFILEMAP", "OFOLDMAP",   "QOBJMAP",    "OBJSMAP",    "QPRDMAP",   "DEFINEMAP",
    "HASHMAP",    "QHEXMAP",   "QLABSMAP",   "QV695MAP",   "QVDWFMAP",   "DEBUGMAP",  "DEBUG1MAP",
    "CFOLDMAP",   "SBOOKMAP",  "ODBOOKMAP",  "CTBOXMAP",   "OTBOXMAP",   "OPTIONMAP", "FUNCMAP",
    "OFUNCMAP",   "FINCMAP",   "OFINCMAP",   "FBOOKMAP",   "OFBOOKMAP",  "VBOOKMAP",  "OVBOOKMAP",
    "VARMAP",     "IVARMAP",   "OGROUPMAP",  "OGROUPMAPC", "OGROUPMAPM", "CGROUPMAP", "CGROUPMAPC",
    "CGROUPMAPM", "NEWLKFMAP", "MISRAMAP",   "LIBMAP",     "TGTMAP"};
// Target has the value 67, so there must be 68 names. This stops a build in which a name was left
// out or added on one side only, but it cannot notice two names that changed places. It also
// relies on Target being the last image: one added behind it has to be named here instead.
static_assert(std::size(kBitmapNames) == static_cast<size_t>(Image::Target) + 1);

// The kinds that are left out are plain pages without a popup.
constexpr KindTraits kKinds[] = {
    {Kind::Project, Image::Project, "PROJPOPUP", Image::OpenProject},
    {Kind::Target, Image::Target},
    {Kind::Description, Image::Description},
    {Kind::OutputFile, Image::Output, "EXECFILEPOPUP"},
    {Kind::OutputLibrary, Image::Library, "LIBRARYPOPUP"},
    {Kind::SourceFiles, Image::List, "FILELISTPOPUP", Image::OpenList},
    {Kind::StaleSourceFiles, Image::StaleList, "FILELISTPOPUP", Image::OpenStaleList},
    {Kind::MarkedSourceFiles, Image::MarkedList, "FILELISTPOPUP", Image::OpenMarkedList},
    {Kind::HeaderFiles, Image::List, "HDRLISTPOPUP", Image::OpenList},
    {Kind::Header, Image::Page, "HDRFILEPOPUP"},
    {Kind::LibraryFiles, Image::Library, "LIBLISTPOPUP"},
    {Kind::Library, Image::Functions, "LIBFILEPOPUP"},
    {Kind::ProjectDirectory, Image::Folder, "PROJDIRPOPUP", Image::OpenFolder},
    {Kind::SubDirectory, Image::Folder, "PFOLDERPOPUP", Image::OpenFolder},
    {Kind::ListedFile, Image::Page, "FILEPOPUP"},
    {Kind::ListingDirectory, Image::Listings, "LSTDIRPOPUP"},
    {Kind::ObjectDirectory, Image::Objects, "OBJDIRPOPUP"},
    {Kind::IncludePaths, Image::IncludePaths, "PATHSPOPUP"},
    {Kind::ObjectPaths, Image::ObjectPaths, "OBJSPOPUP"},
    {Kind::SearchDirectory, Image::Folder, nullptr, Image::OpenFolder},
    {Kind::ProjectDefines, Image::Defines},
    {Kind::Define, Image::Define},
    {Kind::ProjectDocuments, Image::Book, "DOCPOPUP", Image::OpenBook},
    {Kind::Document, Image::Page, "DOCFILEPOPUP"},
    {Kind::Group, Image::Group, "GROUPPOPUP", Image::OpenGroup},
    {Kind::MarkedGroup, Image::MarkedGroup, "GROUPPOPUP", Image::OpenMarkedGroup},
    {Kind::StaleGroup, Image::StaleGroup, "GROUPPOPUP", Image::OpenStaleGroup},
    {Kind::GroupOptions, Image::Options},
    {Kind::GroupAssemblerOptions, Image::Options},
    {Kind::GroupCompilerOptions, Image::Options},
    {Kind::GroupDefines, Image::Defines},
    {Kind::GroupDocuments, Image::Book, "DOCPOPUP", Image::OpenBook},
    {Kind::File, Image::File, "PROJFILEPOPUP", Image::OpenFile},
    {Kind::StaleFile, Image::StaleFile, "PROJFILEPOPUP", Image::OpenStaleFile},
    {Kind::MissingFile, Image::MissingFile, "NOFILEPOPUP"},
    {Kind::MarkedFile, Image::MarkedFile, "PROJFILEPOPUP", Image::OpenMarkedFile},
    {Kind::ExcludedFile, Image::ExcludedFile, "PROJFILEPOPUP", Image::OpenExcludedFile},
    {Kind::FileDate, Image::Clock},
    {Kind::FileDocuments, Image::Book, "DOCPOPUP", Image::OpenBook},
    {Kind::FileCompiler, Image::Compiler},
    {Kind::FileAssembler, Image::Assembler},
    {Kind::FileOptions, Image::Options},
    {Kind::FileDefines, Image::Defines},
    {Kind::Dependencies, Image::Dependencies},
    {Kind::Include, Image::Page, "FILEPOPUP"},
    {Kind::FileFunctions, Image::Functions, nullptr, Image::OpenFunctions},
    {Kind::FileFunction, Image::Function, "PFUNCPOPUP", Image::OpenFunction},
    {Kind::FileFunctionElsewhere, Image::FunctionElsewhere, "PFUNCPOPUP", Image::OpenFunctionElsewhere},
    {Kind::FileVariables, Image::Variables, nullptr, Image::OpenVariables},
    {Kind::FileVariable, Image::Variable, "PVARPOPUP"},
    {Kind::FileVariableElsewhere, Image::VariableElsewhere, "PVARPOPUP"},
    {Kind::Functions, Image::Functions, nullptr, Image::OpenFunctions},
    {Kind::Function, Image::Function, "FUNCPOPUP"},
    {Kind::FunctionElsewhere, Image::FunctionElsewhere, "FUNCPOPUP"},
    {Kind::Variables, Image::Variables, nullptr, Image::OpenVariables},
    {Kind::Variable, Image::Variable, "VARPOPUP"},
    {Kind::VariableElsewhere, Image::VariableElsewhere, "VARPOPUP"},
    {Kind::Tools, Image::Toolbox, nullptr, Image::OpenToolbox},
    {Kind::Compiler, Image::Compiler, "TOOLPOPUP"},
    {Kind::CompilerOptions, Image::Options},
    {Kind::Assembler, Image::Assembler, "TOOLPOPUP"},
    {Kind::AssemblerOptions, Image::Options},
    {Kind::Extensions, Image::Extensions},
    {Kind::Linker, Image::Linker, "LINKPOPUP"},
    {Kind::LinkerOptions, Image::Options},
    {Kind::CreateCommandFile, Image::NewLinkFile},
    {Kind::Librarian, Image::Library, "STOOLPOPUP"},
    {Kind::LibrarianOptions, Image::Options},
    {Kind::Builder, Image::Builder, "STOOLPOPUP"},
    {Kind::BuilderOptions, Image::Options},
    {Kind::ObjInspector, Image::ObjInspector, "STOOLPOPUP"},
    {Kind::ObjInspectorOptions, Image::Options},
    {Kind::HexConverter, Image::HexConverter, "STOOLPOPUP"},
    {Kind::HexConverterOptions, Image::Options},
    {Kind::DebugInfo, Image::DebugInfo, "STOOLPOPUP"},
    {Kind::DebugInfoOptions, Image::Options},
    {Kind::AbsLister, Image::Listings, "STOOLPOPUP"},
    {Kind::AbsListerOptions, Image::Options},
    {Kind::Ieee695Converter, Image::Ieee695Converter, "STOOLPOPUP"},
    {Kind::Ieee695Options, Image::Options},
    {Kind::DwarfConverter, Image::DwarfConverter, "STOOLPOPUP"},
    {Kind::DwarfConverterOptions, Image::Options},
    {Kind::FirstDebugger, Image::FirstDebugger},
    {Kind::SecondDebugger, Image::SecondDebugger},
    {Kind::ExternalCommand, Image::ExternalCommand, "STOOLPOPUP"},
    {Kind::MisraChecker, Image::Misra, "STOOLPOPUP"},
    {Kind::MisraOptions, Image::Options},
};

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and the caller
// has nothing to free.
std::span<const char* const> TreeBitmapNames() {
    return kBitmapNames;
}

// Gives the traits by value. A null popup means that the kind has no menu, and an empty openImage
// that the item keeps its picture while it is expanded: Define has neither, while StaleGroup has
// both GROUPPOPUP and OpenStaleGroup.
KindTraits TraitsOf(TreeItemKind kind) {
    // The rows are searched by kind from the top, so their order need not follow the enum. Each
    // kind should have one row, as a second one would never be reached.
    const auto traits = std::ranges::find(kKinds, kind, &KindTraits::kind);
    // A kind without a row is not an error: it gets the plain page, no popup and no open image,
    // along with the kind that was asked for. A new kind thus shows up at once, but stays a page
    // until it gets a row.
    return traits == std::end(kKinds) ? KindTraits{kind, Image::Page} : *traits;
}

}  // namespace vurl
