#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace n16 {

struct Module {
    std::string name;
    std::vector<std::string> symbols;
};

enum class ImageKind { Object, Library, Executable };

// What the stand-ins write in place of machine code. As a file it is text:
//     N16 stand-in object
//     module src\main.c
//     symbol _main
struct Image {
    ImageKind kind;
    std::vector<Module> modules;
};

std::string FormatImage(const Image& image);

// Nothing for a text that no stand-in wrote.
std::optional<Image> ParseImage(std::string_view text);

// For people: a line for each module, with its symbols below it.
std::string ListSymbols(const Image& image);

}  // namespace n16
