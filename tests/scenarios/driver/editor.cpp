/*
 * Reads and works the tabbed editors by messages to the tab control and to the first child of the
 * current tab's window, which is taken as the Scintilla control. The current tab is looked up anew
 * for each call, so no window handle is kept that could go stale. Opening, typing, clicks and
 * menus run on the application's thread through the Ide, while queries and plain selections are
 * sent straight from the test. Text positions are byte offsets from 0, but lines and columns count
 * from 1.
 */
#include "tests/scenarios/driver/editor.h"

#include <commctrl.h>

#include "base/win/window.h"
#include "resources/editor.h"
#include "vurl/services.h"

namespace vurl::test {
namespace {

// The caller supplies the text because the returned item points into it. The buffer is cut at its
// first zero, so "main.c" leaves 6 of the 1024 bytes.
TCITEMA TabItem(HWND tabs, int tab, std::string& text) {
    text.assign(1024, '\0');
    TCITEMA item{
        .mask = TCIF_TEXT | TCIF_PARAM, .pszText = text.data(), .cchTextMax = static_cast<int>(text.size())};
    SendPointer(tabs, TCM_GETITEMA, tab, &item);
    text.resize(text.find('\0'));
    return item;
}

}  // namespace

void Editors::Open(std::string_view path) const {
    ide_->Finish();
    bool opened = false;
    // The copy into a string supplies the closing zero, which a view need not have.
    ide_->Do(
        [&] { opened = ide_->Export<decltype(&::VurlFileGet)>("VurlFileGet")(std::string{path}.c_str()); });
    if (!opened) Fail(CatStrings("cannot open ", path));
}

void Editors::New(int entry) const {
    // Begin and not Run, since the command does not return while its dialog is open and Run would
    // wait for it. The last Finish waits for the command once the dialog has closed.
    ide_->Begin(IDM_NEW);
    const DialogWindow dialog = ide_->Dialog("File Type");
    const HWND list = dialog.Item(IDC_FILE_TYPES).Handle();
    ListView_SetItemState(list, entry, LVIS_SELECTED, LVIS_SELECTED);
    dialog.Close(IDOK);
    ide_->Finish();
}

HWND Editors::TabControl() const {
    return ide_->FindChild("MDITABBED");
}

StringList Editors::Tabs() const {
    const HWND tabs = TabControl();
    StringList texts(TabCtrl_GetItemCount(tabs));
    for (int tab = 0; tab < std::ssize(texts); ++tab) TabItem(tabs, tab, texts[tab]);
    return texts;
}

std::string Editors::ActiveTab() const {
    const int tab = TabCtrl_GetCurSel(TabControl());
    // The index is -1 when no tab is selected.
    return tab < 0 ? "" : Tabs().at(tab);
}

HWND Editors::Window() const {
    const int tab = TabCtrl_GetCurSel(TabControl());
    if (tab < 0) Fail("no editor is active");
    std::string text;
    // Each tab carries its editor's window in lParam.
    const auto window = reinterpret_cast<HWND>(TabItem(TabControl(), tab, text).lParam);
    if (!IsShown(window)) Fail("the current tab's editor is hidden");
    return window;
}

Control Editors::Scintilla() const {
    return Control{GetWindow(Window(), GW_CHILD)};
}

std::string Editors::Text() const {
    const Control control = Scintilla();
    std::string text(control.Send(SCI_GETLENGTH), '\0');
    // Scintilla writes to the address it is given, so the application must share the test's
    // process, as it does after Ide::Start.
    SendPointer(control.Handle(), SCI_GETTEXT, text.size(), text.data());
    return text;
}

std::string Editors::SelectedText() const {
    // The start is the smaller position whichever way the selection was made: from 4 to 7 gives 3
    // bytes.
    const LRESULT start = Scintilla().Send(SCI_GETSELECTIONSTART);
    return Text().substr(start, Scintilla().Send(SCI_GETSELECTIONEND) - start);
}

int Editors::CaretLine() const {
    return static_cast<int>(Scintilla().Send(SCI_LINEFROMPOSITION, Scintilla().Send(SCI_GETCURRENTPOS))) + 1;
}

int Editors::CaretColumn() const {
    // Scintilla counts a tab as the columns it spans, so this can exceed the number of characters
    // before the caret.
    return static_cast<int>(Scintilla().Send(SCI_GETCOLUMN, Scintilla().Send(SCI_GETCURRENTPOS))) + 1;
}

bool Editors::IsReadOnly() const {
    return Scintilla().Send(SCI_GETREADONLY);
}

void Editors::Type(std::string_view text) const {
    const Control control = Scintilla();
    ide_->Do([=] {
        for (const char c : text) {
            const bool isKey = c == '\n' || c == '\t';
            // Enter and Tab go as Scintilla's commands for these keys, so line ends and
            // indentation follow the editor's settings, which a raw character would bypass.
            control.Send(!isKey ? WM_CHAR : c == '\n' ? SCI_NEWLINE : SCI_TAB, static_cast<unsigned char>(c));
        }
    });
}

void Editors::Select(int anchor, int caret) const {
    Scintilla().Send(SCI_SETSEL, anchor, caret);
}

void Editors::Select(std::string_view text) const {
    const int start = PositionOf(text);
    // A text of 3 bytes found at 10 is selected from 10 to 13, with the caret at 13.
    Select(start, start + static_cast<int>(text.size()));
}

void Editors::GoToLine(int line) const {
    Scintilla().Send(SCI_GOTOLINE, line - 1);
}

PopupWindow Editors::ContextMenu() const {
    ide_->Finish();
    ide_->WaitForActivation(ide_->MainWindow());
    // The point (-1, -1) marks a menu asked for by keyboard. The message does not return while the
    // menu is open, so Do would wait in vain.
    ide_->BeginDoing([control = Scintilla()] { control.Send(WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1)); });
    return ide_->Popup();
}

PopupWindow Editors::TabMenu(int tab) const {
    ide_->Finish();
    const Control tabs{TabControl()};
    RECT rect{};
    TabCtrl_GetItemRect(tabs.Handle(), tab, &rect);
    // A little inside the tab's corner, in the tab control's own coordinates, so that the click
    // hits this tab and not its neighbour.
    const LPARAM point = MAKELPARAM(rect.left + 8, rect.top + 8);
    ide_->BeginDoing([=] {
        tabs.Send(WM_RBUTTONDOWN, MK_RBUTTON, point);
        tabs.Send(WM_RBUTTONUP, 0, point);
    });
    return ide_->Popup();
}

void Editors::Click(std::string_view text) const {
    ide_->Finish();
    // The position is found on the test's thread while the action is built, so a missing text
    // fails before anything has begun.
    ide_->BeginDoing([control = Scintilla(), position = PositionOf(text)] {
        // Scintilla styles text as it comes to be shown, and what a click does may depend on the
        // style, so the whole text is styled first.
        control.Send(SCI_COLOURISE, 0, -1);
        // Scrolls the place into view. Only then are the coordinates asked for, since scrolling
        // changes them; the 2 pixels added below move the click off the character's edge.
        control.Send(SCI_GOTOPOS, position);
        const LPARAM point = MAKELPARAM(control.Send(SCI_POINTXFROMPOSITION, 0, position) + 2,
                                        control.Send(SCI_POINTYFROMPOSITION, 0, position) + 2);
        control.Send(WM_LBUTTONDOWN, MK_LBUTTON, point);
        control.Send(WM_LBUTTONUP, 0, point);
    });
}

int Editors::PositionOf(std::string_view text) const {
    const size_t position = Text().find(text);
    if (position == std::string::npos) Fail(CatStrings("the editor does not hold ", text));
    return static_cast<int>(position);
}

}  // namespace vurl::test
