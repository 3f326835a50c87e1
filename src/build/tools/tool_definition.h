// The tools of the toolchain and their command-line options, as the option files describe them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

namespace vurl {

enum class ToolKind { Utility = 0, Compiler = 1, Assembler = 2, Linker = 4 };

// The page letters of the option sheets.
constexpr char kAllPages = '\0';
constexpr char kGeneralPage = 'g';
constexpr char kOptimizerPage = 'o';
constexpr char kListingsPage = 'l';
constexpr char kMiscellaneousPage = 'm';

struct ToolOption {
    char page = kAllPages;  // a utility's options have none
    std::string word;       // as written on the command line
    std::string label;
    StringList incompatible;  // the words that it excludes, in reverse line order

    bool selected = false;
    bool snapshot = false;         // selected, before the last project-level compiler sheet
    bool affectsLinkFile = false;  // a link template tests it

    bool IsOnPage(char letter) const { return letter == kAllPages || page == letter; }
};

struct ToolDefinition {
    ToolKind kind = ToolKind::Utility;
    std::string command;  // the program
    std::string displayName;
    std::vector<ToolOption> options;  // in reverse file order

    // The open project's settings for a compiler or an assembler.
    std::string extensions;    // separated by ';'
    std::string optionString;  // the whole command line: the program, then option words
    std::string userFlags;

    // What the user and the project file call it.
    const std::string& Name() const { return displayName.empty() ? command : displayName; }
    const std::string& CommandLine() const { return optionString.empty() ? command : optionString; }
};

// In file order. Project files point at its elements, so it never changes length after start-up.
using ToolList = std::vector<ToolDefinition>;

// The words of an option string: runs of '!' to '~'.
std::vector<std::string_view> OptionWords(std::string_view optionString);

// Among the options of a page, selects exactly those whose words stand in the string.
void SelectOptionsFromString(std::string_view optionString, ToolDefinition& tool, char page = kAllPages);

}  // namespace vurl
