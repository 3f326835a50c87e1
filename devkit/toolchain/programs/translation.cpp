#include "programs/translation.h"

#include <cstdio>

#include "rules/image.h"
#include "rules/syntax.h"

namespace n16 {
namespace {

constexpr size_t kLineNumberWidth = 6;

void Define(const std::string& definition, Macros& macros) {
    const size_t equals = definition.find('=');
    macros[definition.substr(0, equals)] = equals == definition.npos ? "1" : definition.substr(equals + 1);
}

std::string Listing(const std::string& source, const std::vector<SourceLine>& lines) {
    std::string text = "; " + source + ", listed by a stand-in that makes no machine code\n\n";
    for (const SourceLine& line : lines) {
        if (line.file != source) continue;
        const std::string number = std::to_string(line.number);
        if (number.size() < kLineNumberWidth) text.append(kLineNumberWidth - number.size(), ' ');
        text += number + "  " + line.text + '\n';
    }
    return text;
}

}  // namespace

bool TakeTranslationOption(Arguments& arguments, TranslationOptions& options) {
    if (arguments.TakeFlag({"-l"})) {
        options.listing = true;
    } else if (arguments.TakeFlag({"-v"})) {
        options.verbose = true;
    } else if (const auto definition = arguments.TakeValue("-d")) {
        Define(*definition, options.preprocessor.macros);
    } else if (const auto path = arguments.TakeValue("-i")) {
        for (const std::string& directory : ReadNameList(*path).value_or(std::vector{*path})) {
            options.preprocessor.includeDirectories.push_back(directory);
        }
    } else {
        return false;
    }
    return true;
}

void Translate(const std::string& source, const TranslationOptions& options, Diagnostics& diagnostics) {
    if (options.verbose) std::puts(source.c_str());
    const std::string object = OutputPath(source, options.objectDirectory, ".o");
    const std::vector<SourceLine> lines =
        Preprocess(source, options.preprocessor, ReadWholeFile, diagnostics);
    CheckBrackets(lines, diagnostics);
    if (options.listing && !diagnostics.Failed()) {
        WriteTextFile(OutputPath(source, options.listingDirectory, ".ls"), Listing(source, lines),
                      diagnostics);
    }
    if (diagnostics.Failed()) {
        std::remove(object.c_str());
        return;
    }
    const Module module{source, PublicSymbols(lines, options.preprocessor.language)};
    WriteTextFile(object, FormatImage({ImageKind::Object, {module}}), diagnostics);
}

}  // namespace n16
