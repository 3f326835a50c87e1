#include "editor/editor_style.h"

#include <SciLexer.h>

#include "base/paths.h"
#include "base/win/drawing.h"
#include "editor/edit_tabs.h"
#include "editor/navigation.h"
#include "editor/word_tables.h"
#include "frame/host.h"
#include "frame/options.h"
#include "frame/target_dll.h"
#include "vurl/lexer_messages.h"
#include "vurl/lkf_lexer.h"

namespace vurl {
namespace {

constexpr int kLineNumberMargin = 0;
constexpr int kDwellTimeMs = 1000;
constexpr int kScrollWidth = 500;
constexpr COLORREF kCallTipBackground = RGB(0xFF, 0xFF, 0xC0);
constexpr COLORREF kMatchedBrace = RGB(0, 0xC0, 0);
constexpr COLORREF kFoldLines = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kHiddenIndicator = RGB(0xC0, 0xC0, 0xC0);

// The keyword sets of Lexilla's C and assembler lexers.
constexpr int kCKeywordSet = 0, kCLibrarySet = 1, kMnemonicSet = 0, kDirectiveSet = 3;

constexpr std::pair<int, int> kFoldMarkers[] = {
    {SC_MARKNUM_FOLDER, SC_MARK_BOXPLUS},
    {SC_MARKNUM_FOLDEROPEN, SC_MARK_BOXMINUS},
    {SC_MARKNUM_FOLDERSUB, SC_MARK_VLINE},
    {SC_MARKNUM_FOLDERTAIL, SC_MARK_LCORNER},
    {SC_MARKNUM_FOLDEREND, SC_MARK_BOXPLUSCONNECTED},
    {SC_MARKNUM_FOLDEROPENMID, SC_MARK_BOXMINUSCONNECTED},
    {SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_TCORNER},
};

std::string LexerPath(std::string_view name) {
    return JoinPath(GetLexersDirectory(), name);
}

void SetColor(ScintillaControl control, SourceColor color, std::initializer_list<int> styles) {
    for (const int style : styles) control.Send(SCI_STYLESETFORE, style, ColorOf(color));
}

void SetKeywords(ScintillaControl control, int set, const char* words) {
    control.SendText(SCI_SETKEYWORDS, set, words ? words : "");
}

void SetProperty(ScintillaControl control, const char* name, const char* value) {
    control.SendText(SCI_SETPROPERTY, reinterpret_cast<WPARAM>(name), value);
}

// The control asks for a font by its face alone. Where that face is missing, the substitute that the
// system has found for the source font still has a fixed pitch.
std::string SourceFaceName() {
    const ClientDc screen{nullptr};
    const auto selected = Select(screen, SourceFont());
    char face[LF_FACESIZE] = "";
    GetTextFaceA(screen, LF_FACESIZE, face);
    return face;
}

void ResetStyles(ScintillaControl control) {
    const LOGFONTA& font = SourceLogFont();
    control.SendText(SCI_STYLESETFONT, STYLE_DEFAULT, SourceFaceName().c_str());
    control.Send(SCI_STYLESETUNDERLINE, STYLE_DEFAULT, font.lfUnderline != 0);
    control.Send(SCI_STYLESETITALIC, STYLE_DEFAULT, font.lfItalic != 0);
    control.Send(SCI_STYLESETBOLD, STYLE_DEFAULT, font.lfWeight >= FW_BOLD);
    control.Send(SCI_STYLESETSIZE, STYLE_DEFAULT, SourceFontSize() / 10);
    control.Send(SCI_STYLECLEARALL);

    control.Send(SCI_STYLESETFORE, STYLE_BRACELIGHT, kMatchedBrace);
    control.Send(SCI_STYLESETFORE, STYLE_BRACEBAD, kRed);
    for (const int style : {STYLE_BRACELIGHT, STYLE_BRACEBAD}) control.Send(SCI_STYLESETBOLD, style, true);
}

void UseAssemblerLexer(ScintillaControl control, const char* directives) {
    control.Send(SCI_SETLEXER, SCLEX_ASM);
    SetKeywords(control, kMnemonicSet, TargetDll().getMnemonics());
    SetKeywords(control, kDirectiveSet, directives);
    SetColor(control, SourceColor::Mnemonics, {SCE_ASM_CPUINSTRUCTION});
    SetColor(control, SourceColor::AssemblerDirectives, {SCE_ASM_DIRECTIVE});
    SetColor(control, SourceColor::Comments, {SCE_ASM_COMMENT});
}

void UseCLexer(ScintillaControl control) {
    control.Send(SCI_SETLEXER, SCLEX_CPP);
    // Not knowing the project's defines, the lexer would leave most conditional code uncoloured.
    SetProperty(control, "lexer.cpp.track.preprocessor", "0");
    SetKeywords(control, kCKeywordSet, kCKeywords);
    SetKeywords(control, kCLibrarySet, ColoredLibraryNames().c_str());
    control.Send(SCI_STYLESETFORE, SCE_C_DEFAULT, kBlack);
    control.Send(SCI_STYLESETBOLD, SCE_C_OPERATOR, true);
    SetColor(control, SourceColor::CKeyword, {SCE_C_WORD});
    SetColor(control, SourceColor::CLibrary, {SCE_C_WORD2});
    SetColor(control, SourceColor::Preprocessor, {SCE_C_PREPROCESSOR});
    SetColor(control, SourceColor::Comments,
             {SCE_C_COMMENT, SCE_C_COMMENTLINE, SCE_C_COMMENTLINEDOC, SCE_C_COMMENTDOC,
              SCE_C_COMMENTDOCKEYWORD, SCE_C_COMMENTDOCKEYWORDERROR});
    control.Send(SCI_INDICSETSTYLE, 1, INDIC_HIDDEN);
    control.Send(SCI_INDICSETFORE, 1, kHiddenIndicator);
}

// Without the plug-in the text stays plain.
void UseLinkFileLexer(ScintillaControl control) {
    control.SendText(SCI_LOADLEXERLIBRARY, 0, LexerPath("LexLkf.dll").c_str());
    control.SendText(SCI_SETLEXERLANGUAGE, 0, "lkf");
    SetKeywords(control, LKF_DIRECTIVE_WORDS, kLinkDirectives);
    SetKeywords(control, LKF_SECTION_WORDS, kLinkSectionWords);
    SetColor(control, SourceColor::LinkDirectives, {SCE_LKF_DIRECTIVE, SCE_LKF_OPTION, SCE_LKF_SECTION_WORD});
    SetColor(control, SourceColor::Comments, {SCE_LKF_COMMENT});
    control.Send(SCI_STYLESETFORE, SCE_LKF_NUMBER, kBlue);
    control.Send(SCI_STYLESETHOTSPOT, SCE_LKF_DIRECTIVE, true);
    control.Send(SCI_SETHOTSPOTACTIVEUNDERLINE, true);
    control.Send(SCI_SETHOTSPOTSINGLELINE, true);
}

void UseLexer(ScintillaControl control, FileType type) {
    if (type == FileType::Assembler) UseAssemblerLexer(control, TargetDll().getDirectives());
    if (IsListing(type)) UseAssemblerLexer(control, kListingDirectives);
    if (IsCOrHeader(type)) UseCLexer(control);
    if (type == FileType::LinkFile) UseLinkFileLexer(control);
}

// As wide as the sample text, or hidden.
void SetMargin(ScintillaControl control, int margin, Option shown, const char* sample) {
    const LRESULT width = IsOn(shown) ? control.SendText(SCI_TEXTWIDTH, STYLE_LINENUMBER, sample) : 0;
    control.Send(SCI_SETMARGINWIDTHN, margin, width);
}

void SetUpFolding(ScintillaControl control) {
    SetMargin(control, kFoldMargin, Option::ShowFolding, "-+");
    control.Send(SCI_SETMARGINSENSITIVEN, kFoldMargin, true);
    control.Send(SCI_SETMARGINMASKN, kFoldMargin, SC_MASK_FOLDERS);
    for (const auto& [marker, symbol] : kFoldMarkers) {
        control.Send(SCI_MARKERDEFINE, marker, symbol);
        control.Send(SCI_MARKERSETBACK, marker, kFoldLines);
        if (marker != SC_MARKNUM_FOLDERSUB) control.Send(SCI_MARKERSETFORE, marker, kWhite);
    }
    control.Send(SCI_MARKERENABLEHIGHLIGHT, true, 1);
    control.Send(SCI_SETFOLDFLAGS, SC_FOLDFLAG_LINEAFTER_CONTRACTED);
    SetProperty(control, "fold", "1");
    SetProperty(control, "fold.comment", "1");
}

bool UsesColor(FileType type, SourceColor color) {
    switch (color) {
        case SourceColor::Comments: return true;
        case SourceColor::Mnemonics:
        case SourceColor::AssemblerDirectives: return type == FileType::Assembler || IsListing(type);
        case SourceColor::LinkDirectives: return type == FileType::LinkFile;
        default: return IsCOrHeader(type);
    }
}

}  // namespace

const std::string& GetLexersDirectory() {
    static const std::string directory = InstallDirectory() + ".Vurl_Lexers";
    return directory;
}

void ConfigureEditor(ScintillaControl control, FileType type) {
    control.Send(SCI_SETINDENTATIONGUIDES, IsOn(Option::ShowIndentGuides) ? SC_IV_REAL : SC_IV_NONE);
    control.Send(SCI_CALLTIPSETFOREHLT, kRed);
    control.Send(SCI_SETMOUSEDWELLTIME, kDwellTimeMs);
    control.Send(SCI_SETTABWIDTH, TabWidth());
    control.Send(SCI_CALLTIPSETBACK, kCallTipBackground);
    ResetStyles(control);
    if (IsOn(Option::SyntaxColoring)) UseLexer(control, type);
    control.Send(SCI_USEPOPUP, SC_POPUP_NEVER);
    SetMargin(control, kLineNumberMargin, Option::ShowLineNumbers, "_99999");
    SetUpFolding(control);
    DefineBookmarkMarker(control);
    control.Send(SCI_SETSCROLLWIDTH, kScrollWidth);
}

void RestyleAllEdits() {
    for (const EditRecord* edit : AllEdits()) ConfigureEditor(edit->control, edit->type);
}

void RestyleEditsUsing(SourceColor color) {
    for (const EditRecord* edit : AllEdits()) {
        if (UsesColor(edit->type, color)) ConfigureEditor(edit->control, edit->type);
    }
}

}  // namespace vurl
