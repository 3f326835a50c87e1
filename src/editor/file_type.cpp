/*
 * Sorts file names into kinds by their ending and builds the filter lists that the file dialogs
 * offer for each kind. The lists draw on one set of constant filters, plus the source and
 * all-files filters made elsewhere. A list built here can then be searched for the entry that fits
 * a path, which yields a number counted from 1 and not an array index.
 */
#include "editor/file_type.h"

#include <algorithm>

#include "base/paths.h"
#include "base/text.h"
#include "build/tools/file_classes.h"

namespace vurl {
namespace {

const FileFilter kCFiles{"c Files(*.c)", "*.c"};
const FileFilter kHeaders{"h Files(*.h)", "*.h"};
const FileFilter kDoubleHeaders{"hh Files(*.hh)", "*.hh"};
const FileFilter kAssemblerFiles{"s Files(*.s)", "*.s"};
const FileFilter kLinkFiles{"Link Files(*.lkf)", "*.lkf"};
const FileFilter kListings{"Listing Files(*.ls)", "*.ls"};
const FileFilter kAbsoluteListings{"Absolute Listings(*.la)", "*.la"};

// All in lower case or all in upper case.
bool HasExtension(std::string_view name, std::string_view extension) {
    // With ".ls", both "a.ls" and "A.LS" pass, but "a.Ls" does not.
    return EndsWith(name, extension) || EndsWith(name, UpperCase(extension));
}

}  // namespace

// The first test that accepts the name decides, so the C and assembler rules of the build tools go
// before the plain endings.
FileType FileTypeOfName(std::string_view name) {
    if (IsCName(name)) return FileType::C;
    if (IsSName(name)) return FileType::Assembler;
    if (HasExtension(name, ".h")) return FileType::Header;
    if (HasExtension(name, ".la")) return FileType::AbsoluteListing;
    if (HasExtension(name, ".ls")) return FileType::Listing;
    return IsLkfName(name) ? FileType::LinkFile : FileType::Other;
}

FileFilters OpenFilters() {
    // The combined source filter leads. All files must stay last, because FilterIndexOfFile falls
    // back to the last entry.
    FileFilters filters = GetSourceFileFilter({.c = true, .assembler = true});
    filters.insert(filters.end(),
                   {kHeaders, kAssemblerFiles, kLinkFiles, kListings, kAbsoluteListings, AllFilesFilter()});
    return filters;
}

FileFilters InsertFileFilters() {
    return {AllFilesFilter(), kCFiles, kHeaders, kAssemblerFiles, kLinkFiles, kAbsoluteListings, kListings};
}

FileFilters SaveAsFilters(FileType type) {
    switch (type) {
        case FileType::C: return GetSourceFileFilter({.c = true});
        case FileType::Assembler: return GetSourceFileFilter({.assembler = true});
        case FileType::Header: return {kHeaders, kDoubleHeaders, AllFilesFilter()};
        case FileType::LinkFile:
            return {kLinkFiles, kCFiles,           kHeaders,        kAssemblerFiles,
                    kListings,  kAbsoluteListings, AllFilesFilter()};
        default: return InsertFileFilters();
    }
}

// Without the dot, which is the form the Windows file dialogs take.
std::string_view DefaultExtension(FileType type) {
    switch (type) {
        case FileType::C: return "c";
        case FileType::Assembler: return "s";
        case FileType::Header: return "h";
        case FileType::LinkFile: return "lkf";
        default: return "";
    }
}

int FilterIndexOfFile(const FileFilters& filters, std::string_view path) {
    // The semicolon marks where the extension stops. Without it, a file ending in .l would match
    // "*.lkf". A path without an extension leaves just ";", which is refused below because it
    // would match every filter.
    const std::string ending = CatStrings(ExtensionPart(path), ';');
    const auto match = std::ranges::find_if(filters, [&](const FileFilter& filter) {
        return ending != ";" && Contains(filter.patterns + ';', ending);
    });
    // Of seven filters, a match at offset 2 gives 3 and no match gives 7. An empty list gives 0.
    return static_cast<int>(match == filters.end() ? std::ssize(filters) : match - filters.begin() + 1);
}

}  // namespace vurl
