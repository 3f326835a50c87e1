/*
 * Reads arbitrary bytes as an analysis file and builds the signature text of every function that
 * comes out.
 */
#include "project/analysis/sbx_reader.h"
#include "tests/fuzz/fuzz.h"

namespace vurl {

void Fuzz(std::string_view input) {
    const SbxContents contents =
        ReadAnalysisFile(input, {.path = "src\\main.c", .projectDirectory = "c:\\work"});
    for (const FunctionInfo& function : contents.symbols.functions) BuildSignatureText(function);
}

}  // namespace vurl
