// Stand-in for the compiler driver.

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "programs/translation.h"
#include "rules/analysis_file.h"
#include "rules/syntax.h"

namespace n16 {
namespace {

constexpr std::string_view kTool = "qcn16";

enum class Action { Translate, PreprocessOnly, Analyze, ShowPasses };

struct DriverOptions {
    TranslationOptions translation;
    Action action = Action::Translate;
    std::optional<Language> language;  // nothing: by each source's extension
    bool keepGoing = false;
    HWND stepWindow = nullptr;
    UINT stepMessage = 0;
};

bool TakeOption(Arguments& arguments, DriverOptions& options) {
    if (arguments.TakeFlag({"-x"})) {
        options.action = Action::ShowPasses;
    } else if (arguments.TakeFlag({"-sp"})) {
        options.action = Action::PreprocessOnly;
    } else if (arguments.TakeFlag({"-sa"})) {
        options.action = Action::Analyze;
    } else if (arguments.TakeFlag({"-ec"})) {
        options.language = Language::C;
    } else if (arguments.TakeFlag({"-ep"})) {
        options.language = Language::Assembler;
    } else if (arguments.TakeFlag({"-wc"})) {
        options.keepGoing = true;
    } else if (const auto window = arguments.TakeValue("-wa")) {
        options.stepWindow = static_cast<HWND>(LongToHandle(std::atol(window->c_str())));
    } else if (const auto message = arguments.TakeValue("-wb")) {
        options.stepMessage = std::atoi(message->c_str());
    } else if (const auto objects = arguments.TakeValue("-co")) {
        options.translation.objectDirectory = *objects;
    } else if (const auto listings = arguments.TakeValue("-cl")) {
        options.translation.listingDirectory = *listings;
    } else {
        // Those for the code generator (+word, -no) and the assembler (-a...) have nothing to act on.
        return TakeTranslationOption(arguments, options.translation) || arguments.TakeFlag({"-no", "-q"}) ||
               arguments.TakeValue("+") || arguments.TakeValue("-a");
    }
    return true;
}

std::optional<Language> LanguageOf(const std::string& source) {
    const std::string extension = ToLower(ExtensionOf(source));
    if (extension == ".c") return Language::C;
    if (extension == ".s" || extension == ".asm") return Language::Assembler;
    return std::nullopt;
}

// The IDE learns the toolchain's include directory from the first -i of this line.
void ShowPasses(const std::string& source, const std::string& includeDirectory) {
    std::puts(("\"qpn16\" -i \"" + includeDirectory + "\" \"" + source + '"').c_str());
}

void WritePreprocessed(const std::string& source, TranslationOptions options, Diagnostics& diagnostics) {
    options.preprocessor.language = Language::Text;
    std::string text;
    for (const SourceLine& line : Preprocess(source, options.preprocessor, ReadWholeFile, diagnostics)) {
        text += line.text + '\n';
    }
    if (!diagnostics.Failed())
        WriteTextFile(OutputPath(source, options.objectDirectory, ".p"), text, diagnostics);
}

void WriteAnalysis(const std::string& source, const TranslationOptions& options, Diagnostics& diagnostics) {
    const std::vector<SourceLine> lines =
        Preprocess(source, options.preprocessor, ReadWholeFile, diagnostics);
    CheckBrackets(lines, diagnostics);
    if (diagnostics.Failed()) return;
    if (const std::optional<std::string> bytes = FormatAnalysisFile(source, FindDefinitions(lines))) {
        WriteBinaryFile(OutputPath(source, options.objectDirectory, ".sbx"), *bytes, diagnostics);
    } else {
        diagnostics.Error({source, 1, 0, 1}, "too many symbols");
    }
}

int Process(const std::string& source, const DriverOptions& options) {
    const std::optional<Language> language = options.language ? options.language : LanguageOf(source);
    if (!language) return RejectCommand(kTool, "unknown file type " + source);
    TranslationOptions translation = options.translation;
    translation.preprocessor.language = *language;

    Diagnostics diagnostics(kTool);
    switch (options.action) {
        case Action::Translate: Translate(source, translation, diagnostics); break;
        case Action::PreprocessOnly: WritePreprocessed(source, translation, diagnostics); break;
        case Action::Analyze: WriteAnalysis(source, translation, diagnostics); break;
        case Action::ShowPasses:
            ShowPasses(source, translation.preprocessor.includeDirectories.back());
            break;
    }
    return Finish(diagnostics);
}

int Run(Arguments arguments) {
    DriverOptions options;
    std::vector<std::string> sources;
    while (!arguments.AtEnd()) {
        if (arguments.TakeFlag({"-vers"})) return ShowVersion("N16 C Compiler");
        if (!arguments.AtOption()) {
            sources.push_back(arguments.Take());
        } else if (!TakeOption(arguments, options)) {
            return RejectCommand(kTool, "unknown option " + arguments.Take());
        }
    }
    if (sources.empty()) return RejectCommand(kTool, "missing source file");
    options.translation.preprocessor.includeDirectories.push_back(ProgramDirectory() + "include");
    options.translation.preprocessor.macros["__N16__"] = "1";

    int exitCode = EXIT_SUCCESS;
    for (const std::string& source : sources) {
        if (Process(source, options) != EXIT_SUCCESS) {
            exitCode = EXIT_FAILURE;
            if (!options.keepGoing) break;
        }
        // A failed source that the driver goes past is a step too: the IDE counts them to follow the batch.
        if (options.stepWindow) PostMessageA(options.stepWindow, options.stepMessage, 0, 0);
    }
    return exitCode;
}

}  // namespace
}  // namespace n16

int main(int argc, char** argv) {
    return n16::Run({argc, argv});
}
