// A project's settings for the linker, the librarian, the post-link utilities and the user's own
// commands. An empty text is one that is not set.
#pragma once

#include <optional>
#include <string>

#include "base/text.h"

namespace vurl {

struct LinkerSettings {
    std::string optionString;  // option words only, without the program
    bool verbose = false;
    bool symbolsOnly = false;
    bool physicalMap = false;
    bool bankSpecification = false;
    std::string outputFile;
    std::string commandFile;
    std::string mapFile;
    std::string errorFile;
    std::string libraries;  // only kept for the project file
    std::string librariesPath;
};

struct LibrarianSettings {
    bool verbose = false;  // only kept for the project file
    bool createNew = false;
    bool noPathNames = false;
    std::string outputFile;
};

// How the hex converter and the absolute lister write paged addresses.
enum class PagingStyle { None = 0, Standard = 1, Promic = 2, Noral = 3 };

// How the IEEE-695 and the ELF/DWARF converter do.
enum class PagingMode { None = 0, Physical = 1, Logical = 2 };

struct HexConverterSettings {
    char format = 'm';  // 'm', '2', '3' or 'i'
    bool noHeader = false;
    PagingStyle paging = PagingStyle::None;
    bool increasingAddresses = false;
    std::string startAddress;
    std::string bias;
    std::string entry;
    std::string bytesPerLine;
    std::string headerString;
    std::string outputFile;
    StringList segments;
};

struct AbsListerSettings {
    bool processLibraries = false;
    bool verbose = false;
    bool projectDirectoryOnly = false;
    PagingStyle paging = PagingStyle::None;
    std::string listingExtension;
    std::string absoluteExtension;
    std::string listingDirectory;
};

struct DebugInfoSettings {
    std::string outputFile;
    StringList files;
    StringList functions;
};

struct Ieee695Settings {
    bool version4 = false;
    bool oldFormat = false;
    PagingMode paging = PagingMode::None;
    bool dataPaging = false;
    bool reverseBitFields = false;
    bool verbose = false;
    std::string outputFile;
    std::string model;  // only kept for the project file
};

struct DwarfConverterSettings {
    PagingMode paging = PagingMode::None;
    bool reverseBitFields = false;
    bool verbose = false;
    bool locationInformation = false;
    bool duplicateHeaders = false;
    bool stackOffset = false;
    std::string bankStart;
    std::string bankShift;
    std::string outputFile;
};

// One post-link utility.
struct BuilderStep {
    bool run = false;
    std::string commandLine;
    // Only the default project knows the program's name. Its dialog writes the name in front of the
    // options, where a loaded project's writes the options alone.
    std::string program;
};

struct ObjInspectorStep : BuilderStep {
    std::string outputFile;
};

template <typename Settings>
struct UtilityStep : BuilderStep {
    std::optional<Settings> settings;  // nothing until the utility is configured
};

// A command of the user's that a Build runs before or after the link.
struct UserStep {
    bool run = false;
    std::string commandLine;
};

struct DebuggerSettings {
    std::string command;
    std::string options;
};

struct ExternalToolSettings {
    bool standardError = false;  // both streams are captured, whatever these two say
    bool standardOutput = false;
    bool parseErrors = false;
    std::string parserName;
    std::string commandLine;
};

}  // namespace vurl
