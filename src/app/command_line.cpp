/*
 * Takes the file name out of a command line, with or without quotes, and completes it with the
 * install directory.
 */
#include "app/command_line.h"

#include "base/text.h"

namespace vurl {

std::string CommandLineFile(std::string_view commandLine, std::string_view installDirectory) {
    commandLine = Trim(commandLine);
    if (commandLine.starts_with('"')) commandLine.remove_prefix(1);
    // Without a closing quote, the rest is the name, blanks included.
    const std::string_view name = commandLine.substr(0, commandLine.find('"'));
    const bool standsAlone = name.empty() || Contains(name, ":") || name.starts_with("\\\\");
    return CatStrings(standsAlone ? "" : installDirectory, name);
}

}  // namespace vurl
