// Stand-in for the assembler.

#include "programs/translation.h"

namespace n16 {
namespace {

constexpr std::string_view kTool = "qan16";

bool TakeCodeOption(Arguments& arguments) {
    return arguments.TakeFlag({"-b", "-bl", "-c", "-ft", "-p", "-pl", "-u", "-x", "-xx"});
}

int Run(Arguments arguments) {
    TranslationOptions options;
    options.preprocessor.language = Language::Assembler;
    std::vector<std::string> sources;
    while (!arguments.AtEnd()) {
        if (arguments.TakeFlag({"-vers"})) return ShowVersion("N16 Assembler");
        if (!arguments.AtOption()) {
            sources.push_back(arguments.Take());
        } else if (!TakeCodeOption(arguments) && !TakeTranslationOption(arguments, options)) {
            return RejectCommand(kTool, "unknown option " + arguments.Take());
        }
    }
    if (sources.empty()) return RejectCommand(kTool, "missing source file");

    Diagnostics diagnostics(kTool);
    for (const std::string& source : sources) {
        if (!diagnostics.Failed()) Translate(source, options, diagnostics);
    }
    return Finish(diagnostics);
}

}  // namespace
}  // namespace n16

int main(int argc, char** argv) {
    return n16::Run({argc, argv});
}
