#include "frame/source_style.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/numbers.h"
#include "base/win/drawing.h"
#include "base/win/handles.h"
#include "frame/main_window.h"
#include "frame/style_text.h"

namespace vurl {
namespace {

struct ColorSetting {
    std::string_view key;
    COLORREF value;
    std::string_view comment;
};

// In the order of SourceColor.
ColorSetting colors[] = {
    {"Preprocessor", 0x828282, "    /* Color for Preprocessor Directives */"},
    {"C_Keyword", 0xFF0000, "    /* Color for C Keywords */"},
    {"C_Library", 0x0000FF, "    /* Color for C Library functions */"},
    {"Comments", 0x008000, "    /* Color for Comments */"},
    {"Kernel_Services", 0x004080, "\t/* Color for Kernel Services */"},
    {"Kernel_Objects", 0x0080FF, "    /* Color for Kernel Objects */"},
    {"Mnemonics", 0x0000FF, "    /* Color for Instruction Mnemonics Highlight */"},
    {"Assembler_Directives", 0xFF0000, "    /* Color for Assembler directives */"},
    {"Linker_Directives", 0x0000FF, "    /* Color for linker Directives */"},
};
COLORREF customColors[16];

std::vector<UniqueFont> fonts;  // the last is in use; panes and plug-ins may still hold the others
LOGFONTA logFont;
int fontSize;

int PointSizeInTenths(HFONT font) {
    constexpr int kTenthsPerInch = 720;
    const TEXTMETRICA metrics = FontMetrics(font);
    return MulDiv(metrics.tmHeight - metrics.tmInternalLeading, kTenthsPerInch,
                  GetDeviceCaps(ClientDc{nullptr}, LOGPIXELSY));
}

void UseFont(const LOGFONTA& font, int size) {
    logFont = font;
    fonts.emplace_back(CreateFontIndirectA(&font));
    fontSize = size > 0 ? size : PointSizeInTenths(SourceFont());
}

LOGFONTA ToLogFont(const FontDescription& font) {
    const auto& [height, width, escapement, orientation, weight] = font.measures;
    const auto& [italic, underline, strikeOut, charSet, out, clip, quality, pitch] = font.marks;
    LOGFONTA result{height,    width,   escapement, orientation, weight,  italic, underline,
                    strikeOut, charSet, out,        clip,        quality, pitch};
    font.face.copy(result.lfFaceName, LF_FACESIZE - 1);
    return result;
}

FontDescription ToDescription(const LOGFONTA& font) {
    return {{font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight},
            {font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet, font.lfOutPrecision,
             font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily},
            {font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE - 1)}};
}

void ReadFontConfig(const Profile& config) {
    LOGFONTA font{};
    if (const auto configured = ParseFontText(config.Read("Fonts", "Source_Font"))) {
        font = ToLogFont(*configured);
    } else {
        GetObjectA(GetStockObject(ANSI_FIXED_FONT), sizeof font, &font);
    }
    UseFont(font, TextToInt(config.Read("Fonts", "Size"), kAutomaticRadix).value);
}

void WriteFontConfig(Profile& config) {
    config.Write("Fonts", "Source_Font", FontText(ToDescription(logFont)));
    config.WriteInt("Fonts", "Size", fontSize);
}

}  // namespace

COLORREF ColorOf(SourceColor color) {
    return colors[static_cast<size_t>(color)].value;
}

HFONT SourceFont() {
    return fonts.empty() ? nullptr : fonts.back().get();
}

const LOGFONTA& SourceLogFont() {
    return logFont;
}

int SourceFontSize() {
    return fontSize;
}

void ReadSourceStyle(const Profile& config) {
    ReadFontConfig(config);
    for (ColorSetting& color : colors)
        color.value = ParseColorText(config.Read("Colors", color.key)).value_or(color.value);
}

void WriteSourceStyle(Profile& config) {
    for (const ColorSetting& color : colors) {
        config.Write("Colors", color.key,
                     CatStrings("0x", IntToText(static_cast<int>(color.value), 16), color.comment));
    }
    WriteFontConfig(config);
}

bool ChooseSourceFont() {
    static COLORREF fontColor = kBlack;  // only offered again
    LOGFONTA font = logFont;
    CHOOSEFONTA request{
        .lStructSize = sizeof request,
        .hwndOwner = MainWindow(),
        .lpLogFont = &font,
        .Flags = CF_SCREENFONTS | CF_FIXEDPITCHONLY | CF_EFFECTS | CF_SHOWHELP | CF_INITTOLOGFONTSTRUCT,
        .rgbColors = fontColor};
    if (!ChooseFontA(&request)) return false;
    fontColor = request.rgbColors;
    UseFont(font, request.iPointSize);
    return true;
}

bool ChooseSyntaxColor(SourceColor color) {
    CHOOSECOLORA request{.lStructSize = sizeof request,
                         .hwndOwner = MainWindow(),
                         .rgbResult = ColorOf(color),
                         .lpCustColors = customColors,
                         .Flags = CC_RGBINIT | CC_SHOWHELP};
    if (!ChooseColorA(&request)) return false;
    colors[static_cast<size_t>(color)].value = request.rgbResult;
    return true;
}

}  // namespace vurl
