#pragma once

#include <string_view>

namespace vurl {

// The current project's librarian settings.
void EditLibrarian();

// Each shows what the librarian says about a library, in a read-only editor.
void ListLibraryModules(std::string_view library);
void ListLibrarySymbols(std::string_view library);

}  // namespace vurl
