// The kinds of text that an editor can hold, and what the file dialogs offer for them.
#pragma once

#include <string_view>

#include "base/file_filter.h"

namespace vurl {

enum class FileType {
    Other = 0,
    C = 1,
    Assembler = 2,
    Header = 4,
    LinkFile = 8,
    AbsoluteListing = 16,
    Listing = 32
};

FileType FileTypeOfName(std::string_view name);

constexpr bool IsCOrHeader(FileType type) {
    return type == FileType::C || type == FileType::Header;
}
constexpr bool IsListing(FileType type) {
    return type == FileType::Listing || type == FileType::AbsoluteListing;
}
// Both kinds of listing have one window class.
constexpr FileType EditWindowType(FileType type) {
    return IsListing(type) ? FileType::Listing : type;
}

FileFilters OpenFilters();
FileFilters InsertFileFilters();
FileFilters SaveAsFilters(FileType type);
// Empty for a type that has none.
std::string_view DefaultExtension(FileType type);

// The number, from 1, of the first filter that names the file's extension as it is spelt; else of
// the last.
int FilterIndexOfFile(const FileFilters& filters, std::string_view path);

}  // namespace vurl
