#include "project/browser/association_texts.h"

#include "base/numbers.h"
#include "base/paths.h"
#include "base/text.h"

namespace vurl {
namespace {

std::optional<std::string> ProgramName(std::string_view text) {
    std::string name = LowerCase(text);
    if (!EndsWith(name, ".exe")) return std::nullopt;
    return name;
}

}  // namespace

std::optional<std::string> ProgramOfCommand(std::string_view command) {
    if (!command.starts_with('"')) return ProgramName(command.substr(0, command.rfind(' ')));
    command.remove_prefix(1);
    return ProgramName(command.substr(0, command.find('"')));
}

std::optional<IconLocation> ParseIconLocation(std::string_view value) {
    const size_t comma = value.rfind(',');
    if (comma == value.npos || value.starts_with('%')) return std::nullopt;
    const std::optional<std::string> program = ProgramName(value.substr(0, comma));
    const std::string_view index = NonBlank(value.substr(comma + 1));
    if (!program || index.starts_with('-')) return std::nullopt;
    return IconLocation{*program, TextToInt(index, kAutomaticRadix).value};
}

std::optional<ExtensionLine> ParseExtensionLine(std::string_view line) {
    const size_t equals = line.find('=');
    const size_t caret = line.find('^', equals);
    if (caret == line.npos) return std::nullopt;
    const std::string extension = LowerCase(Trim(line.substr(caret + 1)));
    // An empty extension would end every name.
    if (extension.empty()) return std::nullopt;
    return ExtensionLine{'.' + LowerCase(Trim(line.substr(0, equals))),
                         LowerCase(Trim(line.substr(equals + 1, caret - equals - 1))), extension};
}

std::string OpenCommand(std::string_view program, std::string_view path) {
    return CatStrings(QuotedIfBlank(program), ' ', Quoted(path));
}

}  // namespace vurl
