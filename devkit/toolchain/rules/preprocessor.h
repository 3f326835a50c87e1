#pragma once

#include <string>
#include <vector>

#include "rules/condition.h"
#include "rules/diagnostics.h"
#include "rules/text.h"

namespace n16 {

enum class Language {
    C,
    Assembler,  // also knows ';' comments and the `include` directive
    Text,       // a '#' line that is no directive is text: link templates have such comments
};

struct PreprocessorSettings {
    Language language = Language::C;
    Macros macros;
    std::vector<std::string> includeDirectories;
};

struct SourceLine {
    std::string file;
    size_t number;     // from 1
    std::string text;  // as written
    std::string code;  // the same with blanks in place of comments, so that columns agree
};

// The lines of a file and its includes that the conditionals let through, without the directives.
// Macros are replaced in conditions only.
std::vector<SourceLine> Preprocess(const std::string& path, const PreprocessorSettings& settings,
                                   const FileReader& readFile, Diagnostics& diagnostics);

}  // namespace n16
