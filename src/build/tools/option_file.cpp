#include "build/tools/option_file.h"

#include <algorithm>
#include <utility>

namespace vurl {
namespace {

// Removes the text up to and including the separator; nothing when there is no separator.
std::optional<std::string_view> TakeField(std::string_view& text, char separator) {
    const size_t end = text.find(separator);
    if (end == text.npos) return std::nullopt;
    const std::string_view field = text.substr(0, end);
    text.remove_prefix(end + 1);
    return field;
}

std::string_view TakeFieldOrRest(std::string_view& text, char separator) {
    const auto field = TakeField(text, separator);
    return field ? *field : std::exchange(text, {});
}

ToolDefinition ParseHeader(std::string_view line, ToolKind kind) {
    ToolDefinition tool{.kind = kind};
    tool.command = TakeFieldOrRest(line, '|');
    tool.displayName = TakeFieldOrRest(line, '|');
    if (!NonBlank(line).empty()) {
        tool.extensions = line;
    } else if (kind == ToolKind::Compiler) {
        tool.extensions = ".c";
    } else if (kind == ToolKind::Assembler) {
        tool.extensions = ".s";
    }
    return tool;
}

// `word,label,number`. Nothing uses the number, nor anything after it.
std::optional<ToolOption> ParseOption(std::string_view& fields, char page) {
    const auto word = TakeField(fields, ',');
    const auto label = TakeField(fields, ',');
    if (!word || !label) return std::nullopt;
    TakeFieldOrRest(fields, ',');
    return ToolOption{.page = page, .word = std::string{*word}, .label = std::string{NonBlank(*label)}};
}

// A paged line goes on with `[,incompatible word...]`; a utility's has no such list.
std::optional<ToolOption> ParsePagedOption(std::string_view line) {
    if (line.size() < 2 || line[1] != ',') return std::nullopt;
    std::string_view fields = line.substr(2);
    auto option = ParseOption(fields, LowerCase(line[0]));
    if (!option) return std::nullopt;
    for (const std::string_view excluded : Split(fields, ",")) {
        if (excluded.empty()) break;
        option->incompatible.emplace_back(excluded);
    }
    std::ranges::reverse(option->incompatible);
    return option;
}

}  // namespace

OptionFile ParseToolOptionFile(std::string_view text, ToolKind kind) {
    OptionFile file;
    bool headerIsDue = true;
    for (const std::string_view line : SplitLines(text)) {
        if (std::exchange(headerIsDue, false)) {
            file.tools.push_back(ParseHeader(line, kind));
        } else if (line.starts_with("//")) {
            headerIsDue = true;
        } else if (auto option = ParsePagedOption(line)) {
            file.tools.back().options.push_back(std::move(*option));
        } else {
            return {.malformedLine = std::string{line}};
        }
    }
    if (headerIsDue) return {};
    for (ToolDefinition& tool : file.tools) std::ranges::reverse(tool.options);
    return file;
}

OptionFile ParseUtilityOptionFile(std::string_view text) {
    if (text.empty()) return {};
    ToolDefinition tool{.command = std::string{TakeLine(text)}};
    for (std::string_view line : SplitLines(text)) {
        if (auto option = ParseOption(line, kAllPages)) {
            tool.options.push_back(std::move(*option));
        } else if (!NonBlank(line).empty()) {
            return {.malformedLine = std::string{line}};
        }
    }
    std::ranges::reverse(tool.options);
    return {.tools = {std::move(tool)}};
}

}  // namespace vurl
