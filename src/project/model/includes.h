// The include lines of a source, read as plain text: conditions and comments are not looked at.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/disk.h"
#include "project/model/project.h"

namespace vurl {

enum class IncludeSyntax {
    C,                   // #include
    Assembler,           // include, in any case
    LowerCaseAssembler,  // include, in lower case only
};

struct Include {
    std::string name;
    char delimiter = '"';  // or '<'

    // The name between its delimiters.
    std::string Text() const;

    bool operator==(const Include&) const = default;
};

// C or Assembler, by the file's name; nothing for what is no source.
std::optional<IncludeSyntax> IncludeSyntaxOf(std::string_view path);

std::vector<Include> ParseIncludes(std::string_view text, IncludeSyntax syntax);
// None for a file that cannot be read. The lists of dependencies open an include by its plain name.
std::vector<Include> ReadIncludes(const Disk& disk, std::string_view path, IncludeSyntax syntax);

// Each file of the project with the tree of its includes, with LF line ends.
std::string DependencyFileText(const ProjectRecord& project, const Disk& disk);

}  // namespace vurl
