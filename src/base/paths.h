// Windows paths as text. Nothing here looks at the disk, and no length is too long.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace vurl {

// What separates the directories of a search path.
constexpr std::string_view kPathListSeparators = "|;";

// The part after the last '\', '/' or ':'.
std::string_view FileNamePart(std::string_view path);
// The part before the file name, without its last separator unless it is a root; empty for a bare name.
std::string_view DirectoryPart(std::string_view path);
// The file name from its last '.' on; empty when it has none but at its start.
std::string_view ExtensionPart(std::string_view path);
// The file name without directory and extension.
std::string_view BaseNameNoExt(std::string_view path);
// The path with its extension, if any, replaced by one such as ".o".
std::string WithExtension(std::string_view path, std::string_view extension);

bool EndsWithBackslash(std::string_view text);
// A root keeps its backslash.
std::string_view WithoutTrailingBackslash(std::string_view path);
// Begins with a drive or a separator.
bool IsAbsolutePath(std::string_view path);

// Puts one '\' between the two; the name alone when the directory is empty.
std::string JoinPath(std::string_view directory, std::string_view name);
// Resolves "." and ".." and doubled separators, turns '/' into '\' and drops a trailing one. A
// relative path keeps its leading ".." steps.
std::string CanonicalPath(std::string_view path);
// The canonical form of a path that, when relative, is taken from the base directory.
std::string FullPath(std::string_view base, std::string_view path);

// A directory as seen from the base: ".", ".\sub" or "..\other". Unchanged when it is not
// absolute or lies under another root.
std::string RelativeDirPath(std::string_view base, std::string_view directory);
// The same for a file, without the leading ".\".
std::string RelativeFilePath(std::string_view base, std::string_view path);

// The name joined to each directory of a search path, in order, each path once. An empty entry,
// such as the one after a separator that ends the list, gives the name alone.
StringList PathsInList(std::string_view name, std::string_view list);
// The search path for an #include that opens with the delimiter, '"' or '<'.
std::string IncludeSearchList(char delimiter, std::string_view includePath,
                              std::string_view compilerIncludeDir);

// Between double quotes, as on a command line.
std::string Quoted(std::string_view text);
// Quoted only when it holds a blank and no quotes of its own.
std::string QuotedIfBlank(std::string_view path);
// The command that opens a folder in the shell, which takes a comma to start its next argument.
std::string ExplorerCommand(std::string_view folder);

}  // namespace vurl
