/*
 * Drives the editor's tabs as a user or a plug-in would, and checks which editor is in front, what
 * its tab shows and how its text is coloured. Most tests tell editors apart by their text or by
 * the order of the tabs, where the newest comes first. Clicks on a tab are sent as mouse messages
 * at points worked out from the tab's rectangle. The colouring test reads styles back from
 * Scintilla, and the last test reads a pixel of the tab strip itself.
 */
#include <SciLexer.h>
#include <gmock/gmock.h>

#include "base/win/window.h"
#include "resources/editor.h"
#include "tests/scenarios/driver/editor.h"
#include "vurl/lkf_lexer.h"
#include "vurl/services.h"

namespace vurl::test {
namespace {

// The glyph is hit at a point 9 pixels in from the tab's right edge and 8 below its top. The click
// is only begun here, so the caller has to finish it before looking at the result.
void ClickCloseGlyph(Ide& ide, int tab) {
    const Control tabs{Editors{ide}.TabControl()};
    RECT rect{};
    TabCtrl_GetItemRect(tabs.Handle(), tab, &rect);
    ide.BeginDoing([=] {
        for (const UINT message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP}) {
            tabs.Send(message, 0, MAKELPARAM(rect.right - 9, rect.top + 8));
        }
    });
}

// Gives the style of the first byte of the first place where the text occurs, so callers add a
// neighbouring character where a word occurs twice. Scintilla styles text only as it is needed,
// hence the request to colour the whole document first.
int StyleOf(const Editors& editors, std::string_view text) {
    editors.Scintilla().Send(SCI_COLOURISE, 0, -1);
    return static_cast<int>(editors.Scintilla().Send(SCI_GETSTYLEAT, editors.Text().find(text)));
}

TEST(EditorTabs, EachWayOfClosingLeavesTheRightEditorInFront) {
    Ide ide;
    // Each file holds its own letter on two lines, so the text alone tells which editor is in
    // front.
    for (const char name : std::string_view{"abcdefg"})
        ide.Write(CatStrings(name, ".c"), CatStrings(name, "\r\n", name));
    ide.Start(ide.Path("g.c"));
    const Editors editors{ide};
    EXPECT_EQ(ide.Status(StatusPart::Line), "Line 2");
    // The tabs now run from a.c to g.c, since each new one goes to the left end. Opening d.c again
    // adds no tab but brings it to the front, with neighbours on both sides.
    for (const char* name : {"f.c", "e.c", "d.c", "c.c", "b.c", "a.c", "d.c"}) editors.Open(name);

    ide.Run(IDM_CLOSE);
    EXPECT_EQ(editors.Text(), "c\r\nc");
    // Tab 0 is a.c, which is not in front, so closing it must leave c.c there.
    editors.TabMenu(0).Choose(IDM_TAB_CLOSE);
    ide.Finish();
    EXPECT_EQ(editors.Text(), "c\r\nc");
    // The tabs are now b, c, e, f and g, so tab 3 is f.c. Closing it leaves its left neighbour e.c
    // in front, just as closing d.c left c.c.
    ClickCloseGlyph(ide, 3);
    ide.Finish();
    EXPECT_EQ(editors.Tabs(), (StringList{"b.c", "c.c", "e.c", "g.c"}));
    EXPECT_EQ(editors.Text(), "e\r\ne");

    editors.Type("1");
    editors.Open("g.c");
    editors.Type("2");
    // Tab 2 is e.c while g.c is in front: the menu must save the tab it was opened on, not the
    // active editor. That leaves g.c as the only changed file, the one asked about below.
    editors.TabMenu(2).Choose(IDM_TAB_SAVE);
    ide.Finish();
    EXPECT_EQ(ide.Read("e.c"), "1e\r\ne");

    // The question brings another editor to the front; the one that was active is still the one kept.
    editors.Open("c.c");
    ide.Begin(IDM_CLOSE_OTHERS);
    ide.Answer("Save file: g.c", IDNO);
    ide.Finish();
    EXPECT_EQ(editors.Tabs(), StringList{"c.c"});
    EXPECT_EQ(editors.Text(), "c\r\nc");
    EXPECT_EQ(ide.Read("g.c"), "g\r\ng");
    EXPECT_TRUE(ide.IsButtonEnabled(IDM_SAVE));

    ide.Run(IDM_CLOSE);
    EXPECT_TRUE(editors.Tabs().empty());
    ide.Begin(IDM_SAVE);
    ide.Answer("No File to Save");
    ide.Begin(IDM_COPY);
    ide.Answer("No Selected File");
    ide.Finish();
    EXPECT_EQ(ide.Status(StatusPart::Line), "");
    EXPECT_FALSE(ide.IsButtonEnabled(IDM_SAVE));
    EXPECT_FALSE(ide.IsMenuEnabled(IDM_SEARCH));
    EXPECT_TRUE(ide.IsMenuEnabled(IDM_SELECT_ALL));
}

// A plug-in that names the editor in front changes nothing; another one comes to the front with the focus.
TEST(EditorTabs, APlugInBringsAnEditorToTheFront) {
    Ide ide;
    ide.Write("a.c", "a\r\na");
    ide.Write("b.c", "b");
    ide.Start();
    const Editors editors{ide};
    editors.Open("a.c");
    editors.GoToLine(2);
    const HWND first = editors.Window();
    editors.Open("b.c");
    const HWND tabs = editors.TabControl();
    const auto activate = ide.Export<decltype(&::SetActiveEdit)>("SetActiveEdit");
    HWND focus = nullptr;
    const auto activateWithFocusOnTabs = [&](HWND editor) {
        ide.Do([&] {
            // The focus starts on the tabs, so that a call which moves it can be told from one
            // which leaves it alone.
            SetFocus(tabs);
            activate(editor);
            focus = GetFocus();
        });
    };

    activateWithFocusOnTabs(editors.Window());
    EXPECT_EQ(focus, tabs);
    activateWithFocusOnTabs(first);
    EXPECT_EQ(editors.ActiveTab(), "a.c");
    EXPECT_EQ(focus, editors.Scintilla().Handle());
    EXPECT_EQ(ide.Status(StatusPart::Line), "Line 2");
}

TEST(EditorTabs, TheTooltipOfATabIsItsFullPath) {
    Ide ide;
    ide.Write("a.c", "");
    ide.Write("longer.c", "");
    ide.Start();
    const Editors editors{ide};
    const Control tabs{editors.TabControl()};
    const auto tipOf = [&](int tab) {
        char text[INFOTIPSIZE] = "";
        ide.Do([&] {
            RECT rect{};
            TabCtrl_GetItemRect(tabs.Handle(), tab, &rect);
            // The point lies 20 pixels in from the right edge. The V2 size leaves out the
            // structure's last field, which older common controls do not know.
            TTHITTESTINFOA hit{.hwnd = tabs.Handle(),
                               .pt = {rect.right - 20, rect.top + 8},
                               .ti = {.cbSize = TTTOOLINFOA_V2_SIZE}};
            tabs.Send(WM_MOUSEMOVE, 0, MAKELPARAM(hit.pt.x, hit.pt.y));
            const HWND tooltip = TabCtrl_GetToolTips(tabs.Handle());
            // The hit test fills in which tool lies under the point, and the request for the text
            // below needs that. If there is none, the text stays empty and the comparison fails.
            if (!SendPointer(tooltip, TTM_HITTESTA, 0, &hit)) return;
            hit.ti.lpszText = text;
            SendPointer(tooltip, TTM_GETTEXTA, sizeof text, &hit.ti);
        });
        return LowerCase(text);
    };

    editors.Open("a.c");
    EXPECT_EQ(tipOf(0), ide.Path("a.c"));
    editors.Open("longer.c");
    // The newer tab took place 0 and moved a.c to 1, so the tooltips must move along with their
    // tabs.
    EXPECT_EQ(tipOf(0), ide.Path("longer.c"));
    EXPECT_EQ(tipOf(1), ide.Path("a.c"));
    editors.New(4);
    EXPECT_EQ(tipOf(0), LowerCase(ide.Path("New File")));
}

TEST(EditorTabs, EachTypeHasItsClassAndItsColours) {
    // Several words occur twice on purpose: "+def" is first part of a comment and later a
    // directive, and "end.o" stands once in quotes and once without. The plus sign in "a+pub" is
    // inside a word and so starts no directive, and "+odd" is no known one.
    constexpr char kLinkText[] =
        "+seg .text -b0x80 -n size # +def\r\n+odd a+pub \"end.o\" end.o\r\n+def x=pstart(.bss)";
    const struct {
        const char* name;
        const char* windowClass;
        const char* text;
        std::vector<std::pair<const char*, int>> styles;
    } cases[] = {
        {"a.txt", "XEDITWIN", "int", {{"int", 0}}},
        {"a.h",
         "HWIN",
         "#ifdef X\r\nint i;\r\n#endif",
         {{"int", SCE_C_WORD}, {"#endif", SCE_C_PREPROCESSOR}}},
        {"a.s",
         "SWIN",
         " xdef f\r\n nop ; why",
         {{"xdef", SCE_ASM_DIRECTIVE}, {"nop", SCE_ASM_CPUINSTRUCTION}, {"why", SCE_ASM_COMMENT}}},
        {"a.ls", "LSWIN", " zpage", {{"zpage", SCE_ASM_DIRECTIVE}}},
        {"a.la", "LSWIN", " zpage", {{"zpage", SCE_ASM_DIRECTIVE}}},
        {"a.lkf",
         "LNKWIN",
         kLinkText,
         {{"+seg", SCE_LKF_DIRECTIVE},
          {"text", 0},
          {"-b", SCE_LKF_OPTION},
          {"0x80", SCE_LKF_NUMBER},
          {"+def\r", SCE_LKF_COMMENT},
          {"+odd", 0},
          {"pub", 0},
          {"end.o\"", SCE_LKF_STRING},
          {"end.o\r", 0},
          {"def x", SCE_LKF_DIRECTIVE},
          {"pstart", SCE_LKF_SECTION_WORD}}},
        {"a.c",
         "CWIN",
         "int f() {\r\n\tputs(s); // why\r\n}",
         {{"puts", SCE_C_WORD2}, {"why", SCE_C_COMMENTLINE}}},
    };
    Ide ide;
    ide.SetConfig("Colors", "Comments", "0x123456");
    ide.Start();
    const Editors editors{ide};
    for (const auto& [name, windowClass, text, styles] : cases) {
        ide.Write(name, text);
        editors.Open(name);
        EXPECT_EQ(WindowClassName(editors.Window()), windowClass);
        for (const auto& [word, style] : styles)
            EXPECT_EQ(StyleOf(editors, word), style) << name << ": " << word;
    }

    // The last case was a.c, so from here on the control is a C editor with the function of that
    // case in it.
    const Control control = editors.Scintilla();
    // The source font has a fixed pitch, even where its face is missing.
    const auto width = [&](const char* text) {
        return SendPointer(control.Handle(), SCI_TEXTWIDTH, STYLE_DEFAULT, text);
    };
    EXPECT_EQ(width("iiii"), width("MMMM"));
    // The colour from the configuration must arrive unchanged in the style for comments.
    EXPECT_EQ(control.Send(SCI_STYLEGETFORE, SCE_C_COMMENTLINE), 0x123456);
    // A comment inside a directive is part of the directive's line.
    EXPECT_EQ(control.Send(SCI_STYLEGETFORE, SCE_C_PREPROCESSORCOMMENT), 0);
    EXPECT_GT(control.Send(SCI_GETMARGINWIDTHN, 0), 0);
    ide.Run(IDA_TOGGLE_FOLD);
    EXPECT_FALSE(control.Send(SCI_GETLINEVISIBLE, 1));
    ide.Run(IDM_SYNTAX_COLORING);
    ide.Run(IDM_LINE_NUMBERS);
    // With colouring off, comments are black again in spite of the configured colour.
    EXPECT_EQ(control.Send(SCI_STYLEGETFORE, SCE_C_COMMENTLINE), 0);
    EXPECT_EQ(control.Send(SCI_GETMARGINWIDTHN, 0), 0);
}

// The tab of a new text narrows when it takes its name, and none of the old one stays on the strip.
TEST(EditorTabs, ANamedTabLeavesNoTraceOfItsWiderSelf) {
    Ide ide;
    ide.Start(ide.CopySample());
    const Editors editors{ide};
    const Control tabs{editors.TabControl()};
    const auto tabRect = [&] {
        RECT rect{};
        ide.Do([&] { TabCtrl_GetItemRect(tabs.Handle(), 0, &rect); });
        return rect;
    };
    editors.New(4);
    editors.Type("x");
    ide.Finish();
    const RECT wide = tabRect();

    ide.Begin(IDM_SAVE_AS);
    ide.ChooseFile("Save File As", ide.Path("b.txt"));
    ide.Finish();
    EXPECT_EQ(editors.Tabs(), StringList{"b.txt"});
    const RECT narrow = tabRect();
    // Unless the tab shrank by more than 20 pixels, the old mark would have ended within the new
    // tab's width, and the pixel read below would prove nothing.
    ASSERT_LT(narrow.right + 20, wide.right);
    // Where the red mark of the current tab ran, which ends 20 pixels before the tab.
    COLORREF left = 0;
    ide.Do([&] {
        // Painting that is still due is done now, so that the pixel shows the strip's final state.
        UpdateWindow(tabs.Handle());
        const HDC dc = GetDC(tabs.Handle());
        left = GetPixel(dc, narrow.right + 4, wide.top + 3);
        ReleaseDC(tabs.Handle(), dc);
    });
    EXPECT_NE(left, RGB(0xFF, 0, 0));
}

}  // namespace
}  // namespace vurl::test
