// Stand-in for the linker.

#include <cstdio>

#include "programs/program.h"
#include "rules/linker.h"

namespace n16 {
namespace {

constexpr std::string_view kTool = "qlnk";

struct LinkerOptions {
    std::vector<std::string> directories;
    std::string outputFile;
    std::string mapFile;
    std::string errorFile;
};

bool TakeOption(Arguments& arguments, LinkerOptions& options) {
    if (const auto directory = arguments.TakeValue("-l")) {
        options.directories.push_back(*directory);
    } else if (const auto output = arguments.TakeValue("-o")) {
        options.outputFile = *output;
    } else if (const auto map = arguments.TakeValue("-m")) {
        options.mapFile = *map;
    } else if (const auto errors = arguments.TakeValue("-e")) {
        options.errorFile = *errors;
    } else {
        return arguments.TakeFlag({"-p", "-s", "-sa", "-sl", "-sn", "-u", "-v"}) ||
               arguments.TakeValue("-bs");
    }
    return true;
}

std::string Map(const std::string& outputFile, const LinkResult& result) {
    std::string text = "Map of " + outputFile + ", linked by a stand-in that makes no machine code\n\n";
    for (const std::string& definition : result.definitions) text += definition + '\n';
    return text + '\n' + ListSymbols(result.executable);
}

int Run(Arguments arguments) {
    LinkerOptions options;
    std::vector<std::string> commandFiles;
    while (!arguments.AtEnd()) {
        if (arguments.TakeFlag({"-vers"})) return ShowVersion("N16 Linker");
        if (!arguments.AtOption()) {
            commandFiles.push_back(arguments.Take());
        } else if (!TakeOption(arguments, options)) {
            return RejectCommand(kTool, "unknown option " + arguments.Take());
        }
    }
    if (commandFiles.size() != 1) return RejectCommand(kTool, "needs one command file");
    if (options.outputFile.empty()) options.outputFile = OutputPath(commandFiles[0], "", ".n16");

    Diagnostics diagnostics(kTool);
    const LinkResult result = Link(commandFiles[0], options.directories, ReadWholeFile, diagnostics);
    if (diagnostics.Failed()) {
        std::remove(options.outputFile.c_str());
    } else {
        WriteTextFile(options.outputFile, FormatImage(result.executable), diagnostics);
        if (!options.mapFile.empty())
            WriteTextFile(options.mapFile, Map(options.outputFile, result), diagnostics);
    }
    if (!options.errorFile.empty()) WriteTextFile(options.errorFile, diagnostics.Text(), diagnostics);
    return Finish(diagnostics);
}

}  // namespace
}  // namespace n16

int main(int argc, char** argv) {
    return n16::Run({argc, argv});
}
