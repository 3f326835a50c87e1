#include "build/plugins/parser_plugins.h"

#include <algorithm>

#include "base/paths.h"
#include "base/win/files.h"
#include "frame/host.h"
#include "frame/main_window.h"
#include "project/model/current_project.h"
#include "vurl/parser.h"

namespace vurl {
namespace {

std::vector<ParserPlugin> plugins;

std::string ParsersDirectory() {
    return InstallDirectory() + ".Vurl_Parsers";
}

UniqueModule LoadParserDll(std::string_view fileName) {
    // The system would complain of a file that is no library of our kind.
    DWORD mode = 0;
    SetThreadErrorMode(SEM_FAILCRITICALERRORS, &mode);
    UniqueModule library{LoadLibraryA(JoinPath(ParsersDirectory(), fileName).c_str())};
    SetThreadErrorMode(mode, nullptr);
    return library;
}

// Null for a library that is no parser.
const char* ParserName(HMODULE library) {
    if (!library || !GetProcAddress(library, "InitDll") || !GetProcAddress(library, "SetLexer"))
        return nullptr;
    const auto getName = FindExport<decltype(&GetLexerName)>(library, "GetLexerName");
    return getName ? getName() : nullptr;
}

template <typename Pointer>
UniqueModule CallProjectParser(const char* function, auto argument) {
    const ExternalToolSettings& settings = CurrentProject().externalTool;
    const std::string_view fileName = ParserFileName(settings.parserName);
    UniqueModule library = settings.parseErrors && !fileName.empty() ? LoadParserDll(fileName) : nullptr;
    if (!library) return nullptr;
    if (const auto init = FindExport<decltype(&InitDll)>(library.get(), "InitDll"))
        init(MainWindow(), AppInstance());
    if (const auto call = FindExport<Pointer>(library.get(), function)) call(argument);
    return library;
}

}  // namespace

void ScanParserDlls() {
    for (const DirectoryEntry& entry : ListDirectory(ParsersDirectory(), "*.DLL")) {
        if (entry.isDirectory) continue;
        const UniqueModule library = LoadParserDll(entry.name);
        if (const char* name = ParserName(library.get())) plugins.insert(plugins.begin(), {name, entry.name});
    }
}

const std::vector<ParserPlugin>& ParserPluginList() {
    return plugins;
}

std::string_view ParserFileName(std::string_view displayName) {
    // Of two with one name, the first that the dialog offers.
    const auto found = std::ranges::find(plugins, displayName, &ParserPlugin::displayName);
    return found == plugins.end() ? std::string_view{} : found->fileName;
}

UniqueModule SetParserLexer(HWND pane) {
    return CallProjectParser<decltype(&SetLexer)>("SetLexer", pane);
}

void ShowParsedError(const std::string& line) {
    CallProjectParser<decltype(&ShowError)>("ShowError", line.c_str());
}

}  // namespace vurl
