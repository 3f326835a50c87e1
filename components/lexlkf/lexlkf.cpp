// LexLkf.dll: the lexer "lkf" for link command files, behind Lexilla's protocol.

#include <cassert>
#include <cstdio>
#include <string>
#include <string_view>

// Lexilla's headers include nothing themselves, and need this order.
// clang-format off
#include <ILexer.h>
#include <Scintilla.h>
#include <Lexilla.h>
#include <WordList.h>
#include <LexAccessor.h>
#include <Accessor.h>
#include <StyleContext.h>
#include <CharacterSet.h>
#include <LexerModule.h>
// clang-format on

#include "vurl/lkf_lexer.h"

namespace {

using Lexilla::StyleContext;
using Lexilla::WordList;

constexpr char kLanguage[] = "lkf";
constexpr int kWord = 5;  // a word whose end has not been reached yet; no text keeps this style

// Names of files and segments count as one word, so that no part of them is coloured.
bool IsWordCharacter(int c) {
    return c > 0x7F || Lexilla::IsAlphaNumeric(c) ||
           std::string_view{"_.\\/:@$"}.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsListed(StyleContext& text, const WordList& words) {
    char word[32];
    text.GetCurrent(word, sizeof word);
    return words.InList(word);
}

void EndToken(StyleContext& text, WordList* words[]) {
    switch (text.state) {
        case SCE_LKF_COMMENT: return;
        case SCE_LKF_STRING:
            if (text.ch == '"') text.ForwardSetState(SCE_LKF_DEFAULT);
            return;
        case SCE_LKF_OPTION:
            // One letter: its value may follow without a blank.
            if (text.chPrev != '-') text.SetState(SCE_LKF_DEFAULT);
            return;
        default: break;
    }
    if (text.state == SCE_LKF_DEFAULT || IsWordCharacter(text.ch)) return;
    if (text.state == SCE_LKF_DIRECTIVE && !IsListed(text, *words[LKF_DIRECTIVE_WORDS]))
        text.ChangeState(SCE_LKF_DEFAULT);
    if (text.state == kWord)
        text.ChangeState(IsListed(text, *words[LKF_SECTION_WORDS]) ? SCE_LKF_SECTION_WORD : SCE_LKF_DEFAULT);
    text.SetState(SCE_LKF_DEFAULT);
}

void StartToken(StyleContext& text) {
    const bool afterBlank = text.atLineStart || Lexilla::IsASpace(text.chPrev);
    const bool signBeforeLetter = afterBlank && Lexilla::IsUpperOrLowerCase(text.chNext);
    if (text.ch == '#') {
        text.SetState(SCE_LKF_COMMENT);
    } else if (text.ch == '"') {
        text.SetState(SCE_LKF_STRING);
    } else if (text.ch == '+' && signBeforeLetter) {
        text.SetState(SCE_LKF_DIRECTIVE);
    } else if (text.ch == '-' && signBeforeLetter) {
        text.SetState(SCE_LKF_OPTION);
    } else if (IsWordCharacter(text.ch)) {
        text.SetState(Lexilla::IsADigit(text.ch) ? SCE_LKF_NUMBER : kWord);
    }
}

// No token goes beyond its line, and Scintilla always starts at the beginning of one.
void Colorize(Sci_PositionU start, Sci_Position length, int, WordList* words[], Lexilla::Accessor& document) {
    StyleContext text{start, static_cast<Sci_PositionU>(length), SCE_LKF_DEFAULT, document};
    for (; text.More(); text.Forward()) {
        if (text.atLineStart) text.SetState(SCE_LKF_DEFAULT);
        EndToken(text, words);
        if (text.state == SCE_LKF_DEFAULT) StartToken(text);
    }
    text.Complete();
}

const char* const kWordLists[] = {"Directives", "Unused", "Section functions", nullptr};
const Lexilla::LexerModule kModule{0, Colorize, kLanguage, nullptr, kWordLists};

Scintilla::ILexer5* MakeLexer() {
    return kModule.Create();
}

}  // namespace

extern "C" {

int LEXILLA_CALL GetLexerCount() {
    return 1;
}

void LEXILLA_CALL GetLexerName(unsigned int index, char* name, int size) {
    if (size > 0) std::snprintf(name, size, "%s", index == 0 ? kLanguage : "");
}

Lexilla::LexerFactoryFunction LEXILLA_CALL GetLexerFactory(unsigned int index) {
    return index == 0 ? MakeLexer : nullptr;
}

Scintilla::ILexer5* LEXILLA_CALL CreateLexer(const char* name) {
    return std::string_view{name} == kLanguage ? MakeLexer() : nullptr;
}

const char* LEXILLA_CALL GetNameSpace() {
    return "vurl";
}

}  // extern "C"
