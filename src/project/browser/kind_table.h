// How each kind of item looks, and which popup menu it has.
#pragma once

#include <optional>
#include <span>

#include "project/browser/tree_item_kind.h"

namespace vurl {

// By their place in the trees' image list.
enum class TreeImage {
    ExternalCommand,
    Assembler,
    Builder,
    Compiler,
    Extensions,
    Linker,
    Project,
    OpenProject,
    Output,
    StaleList,
    MarkedList,
    List,
    OpenList,
    OpenStaleList,
    OpenMarkedList,
    Description,
    IncludePaths,
    ObjectPaths,
    Page,
    Clock,
    Dependencies,
    MissingFile,
    File,
    ExcludedFile,
    OpenExcludedFile,
    OpenFile,
    StaleFile,
    OpenStaleFile,
    MarkedFile,
    OpenMarkedFile,
    OpenFolder,
    ObjInspector,
    Objects,
    DebugInfo,
    Define,
    Defines,
    HexConverter,
    Listings,
    Ieee695Converter,
    DwarfConverter,
    FirstDebugger,
    SecondDebugger,
    Folder,
    Book,
    OpenBook,
    Toolbox,
    OpenToolbox,
    Options,
    Function,
    OpenFunction,
    FunctionElsewhere,
    OpenFunctionElsewhere,
    Functions,
    OpenFunctions,
    Variables,
    OpenVariables,
    Variable,
    VariableElsewhere,
    OpenGroup,
    OpenStaleGroup,
    OpenMarkedGroup,
    Group,
    StaleGroup,
    MarkedGroup,
    NewLinkFile,
    Misra,
    Library,
    Target,
};

// The bitmap resources, in the same order.
std::span<const char* const> TreeBitmapNames();

struct KindTraits {
    TreeItemKind kind;
    TreeImage image;
    const char* popup = nullptr;
    std::optional<TreeImage> openImage;  // for an item that looks different while it is expanded
};

KindTraits TraitsOf(TreeItemKind kind);

}  // namespace vurl
