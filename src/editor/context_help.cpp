/*
 * Picks the help source for a word by the type of its file and opens the topic found. Assembler
 * text goes to the target DLL; C, headers and listings try the keyword help and then the library
 * help. Other file types get nothing.
 */
#include "editor/context_help.h"

#include "base/text.h"
#include "editor/word_tables.h"
#include "frame/help.h"
#include "frame/host.h"
#include "frame/target_dll.h"

namespace vurl {
namespace {

bool KeywordHelp(std::string_view word, HWND window) {
    const auto topic = KeywordTopic(word);
    if (topic) ShowHtmlHelp(window, "QPOP.CHM", *topic);
    return topic.has_value();
}

void LibraryHelp(std::string_view word, HWND window) {
    if (const auto topic = LibraryTopic(word)) ShowWinHelp(window, "QLIB.HLP", HELP_CONTEXT, *topic);
}

void AssemblerHelp(const std::string& word, HWND window) {
    // The directive lookup runs only when the word was not accepted as a mnemonic.
    if (TargetDll().isMnemonic(word.c_str(), window, TRUE)) return;
    TargetDll().isADirective(word.c_str(), window, TRUE, InstallDirectory().c_str());
}

bool IsCalled(ScintillaControl control, TextRange word) {
    Position next = word.end;
    while (IsSpace(control.CharAt(next))) ++next;
    return control.CharAt(next) == '(';
}

}  // namespace

// The help files have no topics for the preprocessor's and the linker's directives.
void EditContextHelp(const EditRecord& edit, TextRange word) {
    if (word.IsEmpty()) return;
    const std::string text = edit.control.Text(word);
    if (edit.type == FileType::Assembler) {
        AssemblerHelp(text, edit.window);
    } else if (IsCOrHeader(edit.type) || IsListing(edit.type)) {
        // Keywords go first because one such as "while" may also be followed by a '('. The library
        // is tried only for a call: "strlen (s)" qualifies, a bare "strlen" does not.
        if (!KeywordHelp(text, edit.window) && IsCalled(edit.control, word)) LibraryHelp(text, edit.window);
    }
}

}  // namespace vurl
