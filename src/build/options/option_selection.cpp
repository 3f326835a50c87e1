#include "build/options/option_selection.h"

#include <algorithm>

namespace vurl {
namespace {

struct DirectoryFlag {
    std::string_view flag;
    std::string_view complaint;
};

constexpr DirectoryFlag kDirectoryFlags[] = {
    {"-co", "Global Object Directory Defined\n"},
    {"-cl", "Global Listings Directory Defined\n"},
};

}  // namespace

std::string SelectedWords(const ToolDefinition& tool, char page) {
    std::string words;
    for (const ToolOption& option : tool.options) {
        if (option.selected && option.IsOnPage(page)) words += " " + option.word;
    }
    return words;
}

std::string OptionCommandLine(const ToolDefinition& tool) {
    return tool.command + SelectedWords(tool);
}

std::string LinkerOptionString(const ToolDefinition& linker) {
    const std::string words = SelectedWords(linker);
    return words.empty() ? words : words.substr(1) + " ";
}

std::vector<const ToolOption*> DropIncompatibleOptions(ToolDefinition& tool, const ToolOption& selected) {
    std::vector<const ToolOption*> dropped;
    for (const std::string& word : selected.incompatible) {
        for (ToolOption& option : tool.options) {
            if (!option.selected || option.word != word || &option == &selected) continue;
            option.selected = false;
            dropped.push_back(&option);
        }
    }
    return dropped;
}

std::optional<RefusedFlag> FindRefusedFlag(std::string_view userFlags, size_t caret) {
    for (const auto& [flag, complaint] : kDirectoryFlags) {
        size_t start = userFlags.find(flag);
        if (start == std::string_view::npos) continue;

        const size_t wordEnd = std::min(userFlags.find(' ', start), userFlags.size());
        const size_t end = start + flag.size() == caret ? caret : wordEnd;
        // The blank in front goes too, unless it is all that would keep two words apart.
        if (start > 0 && userFlags[start - 1] == ' ' && end == wordEnd) --start;
        return RefusedFlag{start, end, complaint};
    }
    return std::nullopt;
}

}  // namespace vurl
