#pragma once

#include <string>

#include "programs/program.h"
#include "rules/preprocessor.h"

namespace n16 {

// What the compiler driver and the assembler have in common.
struct TranslationOptions {
    PreprocessorSettings preprocessor;
    std::string objectDirectory;   // empty: beside the source
    std::string listingDirectory;  // empty: beside the source
    bool listing = false;
    bool verbose = false;
};

// Consumes -d, -i, -l or -v when it comes next. The value of -i is a directory or a file that lists some.
bool TakeTranslationOption(Arguments& arguments, TranslationOptions& options);

// Checks a source and writes its object and listing. A source with errors is left without an object.
void Translate(const std::string& source, const TranslationOptions& options, Diagnostics& diagnostics);

}  // namespace n16
