// Stand-in for each of the six post-link utilities; UTILITY_NAME says which. It checks its input
// and writes a report of the options and modules it was given.

#include <algorithm>

#include "programs/program.h"
#include "rules/image.h"
#include "rules/text.h"

namespace n16 {
namespace {

struct Utility {
    std::string_view name;
    std::string_view title;
    std::string_view extension;  // of the report when no -o names it
    bool needsExecutable;
};

constexpr Utility kUtilities[] = {
    {"qobj", "N16 Object Inspector", ".txt", false},   {"qprd", "N16 Debug Info Examiner", ".prd", false},
    {"qhex", "N16 Hex Converter", ".s19", true},       {"qlabs", "N16 Absolute Lister", ".la", true},
    {"qv695", "N16 IEEE-695 Converter", ".695", true}, {"qvdwarf", "N16 ELF/DWARF Converter", ".elf", true},
};

constexpr Utility kUtility = *std::ranges::find(kUtilities, UTILITY_NAME, &Utility::name);

std::string Report(const std::string& input, const std::vector<std::string>& options, const Image& image) {
    std::string text = std::string(kUtility.title) + " (stand-in)\n\nInput: " + input + "\nOptions:";
    for (const std::string& option : options) text += ' ' + option;
    return text + "\n\n" + ListSymbols(image);
}

int Run(Arguments arguments) {
    std::vector<std::string> options;
    std::string input;
    std::string output;
    std::string directory;
    while (!arguments.AtEnd()) {
        if (arguments.TakeFlag({"-vers"})) return ShowVersion(kUtility.title);
        if (const auto file = arguments.TakeValue("-o")) {
            output = *file;
        } else if (const auto listings = arguments.TakeValue("-cl")) {
            directory = *listings;
        } else if (arguments.AtOption()) {
            options.push_back(arguments.Take());
        } else if (input.empty()) {
            input = arguments.Take();
        } else {
            return RejectCommand(kUtility.name, "too many input files");
        }
    }
    if (input.empty()) return RejectCommand(kUtility.name, "missing input file");
    if (output.empty()) output = OutputPath(input, directory, kUtility.extension);

    Diagnostics diagnostics(kUtility.name);
    const std::optional<Image> image = ParseImage(ReadWholeFile(input).value_or(""));
    if (image && (image->kind == ImageKind::Executable || !kUtility.needsExecutable)) {
        WriteTextFile(output, Report(input, options, *image), diagnostics);
    } else {
        diagnostics.CannotOpen(input + (kUtility.needsExecutable ? " as an executable" : " as an object"));
    }
    return Finish(diagnostics);
}

}  // namespace
}  // namespace n16

int main(int argc, char** argv) {
    return n16::Run({argc, argv});
}
