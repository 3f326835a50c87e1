// The texts in which the system names the program of a file type. All results are in lower case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vurl {

// The ".exe" of an open command: the text in its leading quotes, or else that before its last blank.
std::optional<std::string> ProgramOfCommand(std::string_view command);

struct IconLocation {
    std::string program;
    int index;
};

// A DefaultIcon value, `program.exe,index`. Nothing for a variable in place of the program, or a
// resource id in place of the index.
std::optional<IconLocation> ParseIconLocation(std::string_view value);

struct ExtensionLine {
    std::string key;  // as an extension, with a point
    std::string program;
    std::string extension;
};

// A line of WIN.INI's [Extensions], `txt=notepad.exe ^.txt`, whatever kind of file its program is: the
// icon decides. Nothing without an extension after the '^'.
std::optional<ExtensionLine> ParseExtensionLine(std::string_view line);

// The command line that opens a file with a program.
std::string OpenCommand(std::string_view program, std::string_view path);

}  // namespace vurl
