/*
 * Works the application's dialogs, property sheets and popup menus through their window handles.
 * SetText, Type, Click and Select run on the application's thread by the Ide's Do, which waits for
 * the action to end; they return the dialog, so calls can be chained. Press and Choose use
 * BeginDoing, which returns at once, because the command may open another window that the test
 * must deal with first. A control or entry that cannot be found or used ends the test through
 * Fail.
 */
#include <algorithm>

#include "base/win/window.h"
#include "tests/scenarios/driver/ide.h"

namespace vurl::test {

Control DialogWindow::Item(int id) const {
    const HWND item = GetDlgItem(window_, id);
    if (!item) Fail(CatStrings("the dialog \"", WindowText(window_), "\" has no control ", id));
    return Control{item};
}

// A sent message reaches a gray or hidden control all the same, so without this check a test could
// do what no user can.
HWND DialogWindow::Usable(int id) const {
    const HWND item = Item(id).Handle();
    if (!IsWindowEnabled(item) || !IsShown(item)) {
        Fail(CatStrings("control ", id, " of \"", WindowText(window_), "\" is gray or hidden"));
    }
    return item;
}

const DialogWindow& DialogWindow::SetText(int id, std::string_view text) const {
    // Do can throw while the action is still pending, so the action holds its own copy of the text
    // and not the caller's view.
    ide_->Do([item = Control{Usable(id)}, text = std::string{text}] { item.SetText(text); });
    return *this;
}

const DialogWindow& DialogWindow::Type(int id, std::string_view text) const {
    ide_->Do([item = Control{Usable(id)}, text = std::string{text}] {
        // An empty selection at the end makes the characters append to what is there; with a range
        // selected, the first one would replace it.
        const auto end = static_cast<LPARAM>(item.Text().size());
        item.Send(EM_SETSEL, end, end);
        // Unsigned, so that a byte such as 0xE9 arrives as 0xE9 and not with its sign extended.
        for (const unsigned char c : text) item.Send(WM_CHAR, c);
    });
    return *this;
}

const DialogWindow& DialogWindow::Click(int id) const {
    // Do waits until the click has been handled, so a button that opens a modal dialog needs Press
    // instead.
    ide_->Do([item = Control{Usable(id)}] { item.Send(BM_CLICK); });
    return *this;
}

const DialogWindow& DialogWindow::Select(int id, int index) const {
    ide_->Do([list = ListControl{Usable(id)}, dialog = window_, id, index] {
        // The LBS_ bits mean something else in a combo box's style, so the class has to be known
        // before they are tested.
        const bool isComboBox = WindowClassName(list.Handle()) == "ComboBox";
        if (!isComboBox &&
            GetWindowLongPtrA(list.Handle(), GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
            list.SetSelected(index, true);
        } else {
            list.Select(index);
        }
        // A selection made by message does not notify the parent, so the notification is sent by
        // hand. One code serves both kinds of list as long as the two constants are equal.
        static_assert(LBN_SELCHANGE == CBN_SELCHANGE);
        SendPointer(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), list.Handle());
    });
    return *this;
}

const DialogWindow& DialogWindow::Select(int id, std::string_view entry) const {
    const auto index = List(id).Find(entry);
    if (!index) Fail(CatStrings("list ", id, " has no entry \"", entry, "\""));
    return Select(id, *index);
}

StringList DialogWindow::PageTitles() const {
    const HWND tabs = PropSheet_GetTabControl(window_);
    StringList titles;
    for (int index = 0; index < TabCtrl_GetItemCount(tabs); ++index) {
        char title[MAX_PATH] = "";
        TCITEMA item{.mask = TCIF_TEXT, .pszText = title, .cchTextMax = MAX_PATH};
        SendPointer(tabs, TCM_GETITEMA, index, &item);
        titles.push_back(title);
    }
    return titles;
}

// An empty title stands for the page now shown. The result wraps the page and not the sheet, so
// ids are looked up among the page's controls, while the sheet's own buttons have to be pressed
// through the sheet.
DialogWindow DialogWindow::Page(std::string_view title) const {
    if (!title.empty()) {
        const StringList titles = PageTitles();
        const auto found = std::ranges::find(titles, title);
        if (found == titles.end()) Fail(CatStrings('"', WindowText(window_), "\" has no page ", title));
        // The page's index is its place among the titles: the second of three gives 1. The page's
        // window is asked for only after this, as a sheet creates a page when it is first shown.
        SendMessageA(window_, PSM_SETCURSEL, found - titles.begin(), 0);
        ide_->Screenshot(CatStrings(WindowText(window_), ' ', title), window_);
    }
    return {*ide_, PropSheet_GetCurrentPageHwnd(window_)};
}

// Sends the dialog the command its button would send. For IDCANCEL no control is looked up, so it
// also works where the dialog has no such button.
void DialogWindow::Press(int id) const {
    const HWND button = id == IDCANCEL ? nullptr : Usable(id);  // Escape always works
    ide_->WaitForActivation(window_);                           // what the button opens may be a popup menu
    ide_->BeginDoing([dialog = window_, id, button] { SendPointer(dialog, WM_COMMAND, id, button); });
}

// Real input, unlike Press: it goes to whatever window lies under the middle of the control, and
// nothing here waits for its effect.
void DialogWindow::PressWithMouse(int id) const {
    RECT rect;
    GetWindowRect(Usable(id), &rect);
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    INPUT click[] = {{.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTDOWN}},
                     {.type = INPUT_MOUSE, .mi = {.dwFlags = MOUSEEVENTF_LEFTUP}}};
    if (SendInput(std::size(click), click, sizeof click[0]) != std::size(click))
        Fail("the click was refused");
}

void DialogWindow::Close(int id) const {
    Press(id);
    WaitUntilGone();
}

// The post wakes the modal loop at each poll. A post can also fail for a living window, for
// instance when its queue is full, so IsWindow has the last word.
void DialogWindow::WaitUntilGone() const {
    // Our actions are sent, and a modal loop notices its end only after a posted message.
    ide_->WaitFor("the dialog to close",
                  [this] { return !PostMessageA(window_, WM_NULL, 0, 0) && !IsWindow(window_); });
}

namespace {

// Written by the hook on the application's thread and polled from the test's, hence atomic. Null
// means that no menu has closed since Choose reset it.
std::atomic<HWND> menuOwner;

// Wine does not tell who owns a menu, but it tells the owner when the menu closes.
LRESULT CALLBACK NoteMenuOwner(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_EXITMENULOOP) menuOwner = sent->hwnd;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

bool PopupWindow::IsEnabled(int id) const {
    // For a missing item GetMenuState returns -1, which has all bits set, so the item counts as
    // not enabled.
    return (GetMenuState(menu_, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
}

bool PopupWindow::IsChecked(int id) const {
    const UINT state = GetMenuState(menu_, id, MF_BYCOMMAND);
    // Without the first test, the -1 of a missing item would pass for a checked one.
    return state != static_cast<UINT>(-1) && (state & MF_CHECKED);
}

// The state is read while the menu is still open, but a gray item is reported only after the menu
// has closed, so a failure does not leave the application in its menu loop.
void PopupWindow::Choose(int id) const {
    const bool enabled = IsEnabled(id);

    menuOwner = nullptr;
    HHOOK hook = nullptr;
    // Run through Do because GetCurrentThreadId must give the application's thread. The hook has
    // to be in place before the menu is dismissed, or the closing message would be missed.
    ide_->Do([&] { hook = SetWindowsHookExA(WH_CALLWNDPROC, NoteMenuOwner, nullptr, GetCurrentThreadId()); });
    Dismiss();
    ide_->WaitFor("the menu to close", [] { return menuOwner != nullptr; });
    UnhookWindowsHookEx(hook);

    if (!enabled) Fail(CatStrings("the popup's item ", id, " is gray or missing"));
    ide_->BeginDoing([owner = menuOwner.load(), id] { SendMessageA(owner, WM_COMMAND, id, 0); });
}

void PopupWindow::Dismiss() const {
    // EndMenu ends the menu of the calling thread, so it has to be called on the application's.
    ide_->Do([] { EndMenu(); });
    // Under a dialog, the command that shows the dialog goes on.
    if (IsWindowEnabled(ide_->MainWindow())) ide_->Finish();
}

}  // namespace vurl::test
