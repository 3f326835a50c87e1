#include "build/tools/tool_definition.h"

#include <algorithm>

namespace vurl {

std::vector<std::string_view> OptionWords(std::string_view optionString) {
    std::vector<std::string_view> words;
    auto start = optionString.begin();
    while ((start = std::find_if(start, optionString.end(), IsGraphic)) != optionString.end()) {
        const auto end = std::find_if_not(start, optionString.end(), IsGraphic);
        words.emplace_back(start, end);
        start = end;
    }
    return words;
}

void SelectOptionsFromString(std::string_view optionString, ToolDefinition& tool, char page) {
    for (ToolOption& option : tool.options) {
        if (option.IsOnPage(page)) option.selected = false;
    }
    for (const std::string_view word : OptionWords(optionString)) {
        const auto named = std::ranges::find_if(tool.options, [&](const ToolOption& option) {
            return option.IsOnPage(page) && option.word == word;
        });
        if (named != tool.options.end()) named->selected = true;
    }
}

}  // namespace vurl
