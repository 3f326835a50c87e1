#include "project/targets/target_options.h"

#include <algorithm>
#include <optional>

namespace vurl {
namespace {

constexpr std::string_view kOptionTests[] = {"defined(__OPT_P", "#ifdef __OPT_P"};

// The command line begins with the program, so a blank stands before every option.
std::optional<size_t> FindOptionWord(const std::string& commandLine, std::string_view word) {
    const size_t blank = (commandLine + ' ').find(CatStrings(' ', word, ' '));
    return blank == std::string::npos ? std::nullopt : std::optional{blank + 1};
}

void RemoveExclusiveOptions(std::string& commandLine, const ToolOption& option) {
    for (const std::string& word : option.incompatible) {
        if (const auto at = FindOptionWord(commandLine, word)) commandLine.erase(*at, word.size());
    }
}

void MarkOption(ToolDefinition& compiler, std::string_view word) {
    for (ToolOption& option : compiler.options) {
        if (option.word == word) option.affectsLinkFile = true;
    }
}

}  // namespace

StringList AddCompilerOptions(ToolDefinition& compiler, const StringList& words) {
    StringList unknown;
    for (const std::string& word : words) {
        std::string commandLine = compiler.CommandLine();
        if (FindOptionWord(commandLine, word)) continue;
        const auto option = std::ranges::find(compiler.options, word, &ToolOption::word);
        if (option == compiler.options.end()) {
            unknown.push_back(word);
        } else {
            RemoveExclusiveOptions(commandLine, *option);
        }
        compiler.optionString = CatStrings(commandLine, ' ', word);
    }
    return unknown;
}

void MarkLinkOptions(std::string_view linkTemplate, ToolDefinition& compiler) {
    for (const std::string_view test : kOptionTests) {
        for (std::string_view rest = linkTemplate; Contains(rest, test);) {
            rest.remove_prefix(rest.find(test) + test.size());
            MarkOption(compiler, '+' + LowerCase(rest.substr(0, rest.find('_'))));
        }
    }
}

std::string ChangedLinkOptions(const ToolDefinition& compiler) {
    StringList words;
    for (const ToolOption& option : compiler.options) {
        if (option.affectsLinkFile && option.selected != option.snapshot) words.push_back(option.word);
    }
    return Join(words, " ");
}

}  // namespace vurl
