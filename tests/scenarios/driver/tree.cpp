/*
 * Reads a tree control with messages sent straight from the test's thread, and works it mostly
 * with actions that Ide runs on the application's thread. A path is resolved label by label,
 * opening items on the way, and yields an item's handle; the mouse actions turn that into a point
 * on the label and press there. Opening an item selects it, so even a method that only reads may
 * move the selection. Window and item handles are looked up anew in each call, since the object
 * stores none.
 */
#include "tests/scenarios/driver/tree.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>

#include "base/win/window.h"

namespace vurl::test {
namespace {

HTREEITEM Next(HWND tree, HTREEITEM item, UINT relation) {
    return reinterpret_cast<HTREEITEM>(SendPointer(tree, TVM_GETNEXTITEM, relation, item));
}

// A null parent stands for the tree itself and gives its top-level items.
std::vector<HTREEITEM> ChildItems(HWND tree, HTREEITEM parent) {
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = Next(tree, parent, parent ? TVGN_CHILD : TVGN_ROOT); item;
         item = Next(tree, item, TVGN_NEXT)) {
        items.push_back(item);
    }
    return items;
}

TVITEMA Describe(HWND tree, HTREEITEM item) {
    TVITEMA request{.mask = TVIF_PARAM | TVIF_IMAGE | TVIF_CHILDREN | TVIF_STATE,
                    .hItem = item,
                    .stateMask = TVIS_EXPANDED};
    SendPointer(tree, TVM_GETITEMA, 0, &request);
    return request;
}

std::string LabelOf(HWND tree, HTREEITEM item) {
    char text[4096] = "";
    TVITEMA request{.mask = TVIF_TEXT, .hItem = item, .pszText = text, .cchTextMax = sizeof text};
    SendPointer(tree, TVM_GETITEMA, 0, &request);
    // The control may point pszText at a string of its own instead of filling the buffer, so the
    // label is read through the pointer.
    return request.pszText;
}

bool Matches(std::string_view label, std::string_view wanted) {
    // The star is cut off and the rest compared as a prefix: "Defines*" accepts "Defines (2)",
    // while "Defines" accepts only exactly that.
    return wanted.ends_with('*') ? label.starts_with(wanted.substr(0, wanted.size() - 1)) : label == wanted;
}

LPARAM MiddleOf(HWND tree, HTREEITEM item) {
    RECT label{};
    // TVM_GETITEMRECT expects the item's handle in the first bytes of the rectangle that it then
    // fills. TRUE limits the result to the label's text, without the icon and the indent.
    std::memcpy(&label, &item, sizeof item);
    SendPointer(tree, TVM_GETITEMRECT, TRUE, &label);
    return MAKELPARAM(label.left + 2, label.top + Height(label) / 2);
}

// Whether a menu window shows the menu.
bool ShowsMenu(HMENU menu) {
    // #32768 is the window class of menus. The search also meets the menus of other programs, so
    // each visible one is asked for its menu handle.
    for (HWND window = FindWindowExA(nullptr, nullptr, "#32768", nullptr); window;
         window = FindWindowExA(nullptr, window, "#32768", nullptr)) {
        if (IsWindowVisible(window) &&
            reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0)) == menu)
            return true;
    }
    return false;
}

void ClickAt(POINT point, DWORD down, DWORD up) {
    SetCursorPos(point.x, point.y);
    // Press and release go in as one batch, so that no other input comes between them. A smaller
    // count in return means that not all of it was accepted.
    INPUT click[] = {{.type = INPUT_MOUSE, .mi = {.dwFlags = down}},
                     {.type = INPUT_MOUSE, .mi = {.dwFlags = up}}};
    if (SendInput(std::size(click), click, sizeof click[0]) != std::size(click))
        Fail("the click was refused");
}

// For the calling thread only.
void HoldKey(int key, bool down) {
    // The table belongs to one thread, so this must run on the application's thread, around the
    // message whose handling depends on the key. The high bit, 0x80, means down, and key 0 stands
    // for no key.
    BYTE keys[256];
    if (!key || !GetKeyboardState(keys)) return;
    keys[key] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

}  // namespace

HWND Tree::Handle() const {
    const HWND host = ide_->FindChild("THOSTWIN");
    HWND tree = host ? GetWindow(host, GW_CHILD) : nullptr;
    // The trees are siblings in the order of ProjectView's values: a value of 2 starts at the
    // host's first child and steps on twice.
    for (int index = 0; tree && index < static_cast<int>(view_); ++index) tree = GetWindow(tree, GW_HWNDNEXT);
    if (!tree) Fail("there is no project pane");
    return tree;
}

void Tree::BeginShowing() const {
    ide_->Finish();
    ide_->BeginDoing([tabs = GetParent(GetParent(Handle())), tab = static_cast<int>(view_)] {
        // TabCtrl_SetCurSel changes the tab without notifying the parent, so the notice that a
        // user's click would cause is sent after it.
        TabCtrl_SetCurSel(tabs, tab);
        const NMHDR notice{.hwndFrom = tabs, .code = TCN_SELCHANGE};
        SendPointer(GetParent(tabs), WM_NOTIFY, 0, &notice);
    });
}

HTREEITEM Tree::Find(const ItemPath& path) const {
    const HWND tree = Handle();
    // The Data View starts from null, so its first step is looked for among the top-level items;
    // the other views start from the root item. Toggle does nothing for null.
    HTREEITEM item = view_ == ProjectView::Data ? nullptr : Next(tree, nullptr, TVGN_ROOT);
    for (const std::string& step : path) {
        // Opened before its children are listed, so that items added on expansion are found too.
        // For {"Source Files", "main.c"} this opens the root, takes its first child with that
        // label, opens it and looks for main.c there. The last item found stays as it was.
        Toggle(item, VK_ADD);
        const std::vector<HTREEITEM> children = ChildItems(tree, item);
        const auto child = std::ranges::find_if(
            children, [&](HTREEITEM candidate) { return Matches(Trim(LabelOf(tree, candidate)), step); });
        if (child == children.end()) return nullptr;
        item = *child;
    }
    return item;
}

HTREEITEM Tree::Item(const ItemPath& path) const {
    const HTREEITEM item = Find(path);
    // An empty path names no item in the Data View, so null is a valid result there and does not
    // fail. Children then lists the top level.
    if (!item && !path.empty()) Fail("the tree has no item " + Join(path, " > "));
    return item;
}

bool Tree::Has(const ItemPath& path) const {
    return Find(path) != nullptr;
}

std::string Tree::Label(const ItemPath& path) const {
    return LabelOf(Handle(), Item(path));
}

TreeItemKind Tree::Kind(const ItemPath& path) const {
    return static_cast<TreeItemKind>(Describe(Handle(), Item(path)).lParam);
}

TreeImage Tree::Image(const ItemPath& path) const {
    return static_cast<TreeImage>(Describe(Handle(), Item(path)).iImage);
}

bool Tree::HasButton(const ItemPath& path) const {
    return Describe(Handle(), Item(path)).cChildren != 0;
}

StringList Tree::Children(const ItemPath& path) const {
    const HWND tree = Handle();
    const HTREEITEM item = Item(path);
    Toggle(item, VK_ADD);
    StringList labels;
    for (const HTREEITEM child : ChildItems(tree, item)) labels.emplace_back(Trim(LabelOf(tree, child)));
    return labels;
}

void Tree::Expand(const ItemPath& path) const {
    Toggle(Item(path), VK_ADD);
}

void Tree::Collapse(const ItemPath& path) const {
    Toggle(Item(path), VK_SUBTRACT);
}

// With the keypad's plus or minus: for TVM_EXPAND the control does not send all its notices.
void Tree::Toggle(HTREEITEM item, int key) const {
    const HWND tree = Handle();
    // Nothing is sent, and the selection stays, when the item is already in the wanted state: plus
    // on an open item, minus on a closed one. Otherwise the item is selected first, because the
    // control applies the key to its selection.
    if (!item || ((Describe(tree, item).state & TVIS_EXPANDED) != 0) == (key == VK_ADD)) return;
    ide_->Do([=] {
        SendPointer(tree, TVM_SELECTITEM, TVGN_CARET, item);
        SendMessageA(tree, WM_KEYDOWN, key, 0);
    });
}

// Gives a point on the item's label.
LPARAM Tree::Reveal(const ItemPath& path) const {
    if (!IsShown(Handle())) BeginShowing();
    // The change of tab, and whatever else was begun, has to end first, so that the path is
    // resolved in the tree as it is then.
    ide_->Finish();
    // Resolved before the selection is cleared, since opening items on the way selects them.
    const HTREEITEM item = Item(path);
    // A click on the selected item would begin to edit its label.
    SendPointer(Handle(), TVM_SELECTITEM, TVGN_CARET, nullptr);
    // Scrolling comes before measuring: it moves the labels, and an item out of view has no
    // rectangle.
    SendPointer(Handle(), TVM_ENSUREVISIBLE, 0, item);
    return MiddleOf(Handle(), item);
}

// The control waits for the button's release in a loop of its own, so that is posted first.
void Tree::BeginPress(LPARAM point, UINT down, UINT up, int heldKey) const {
    // The key is set within the action, to reach the application's thread, and stays down until
    // the button message has returned, which includes the control's own loop.
    ide_->BeginDoing([=, tree = Handle()] {
        HoldKey(heldKey, true);
        PostMessageA(tree, up, 0, point);
        SendMessageA(tree, down, 0, point);
        HoldKey(heldKey, false);
    });
}

void Tree::Click(const ItemPath& path, int heldKey) const {
    BeginPress(Reveal(path), WM_LBUTTONDOWN, WM_LBUTTONUP, heldKey);
}

void Tree::DoubleClick(const ItemPath& path) const {
    // The point is measured once, as a second Reveal would clear the selection that the first
    // click made. That click must end before the double-click message goes out, which in Windows
    // takes the place of the second press.
    const LPARAM point = Reveal(path);
    BeginPress(point, WM_LBUTTONDOWN, WM_LBUTTONUP, 0);
    ide_->Finish();
    BeginPress(point, WM_LBUTTONDBLCLK, WM_LBUTTONUP, 0);
}

void Tree::RightClick(const ItemPath& path, int heldKey) const {
    BeginPress(Reveal(path), WM_RBUTTONDOWN, WM_RBUTTONUP, heldKey);
}

PopupWindow Tree::Popup(const ItemPath& path) const {
    ide_->WaitForActivation(ide_->MainWindow());
    RightClick(path);
    return ide_->Popup();
}

void Tree::Choose(const ItemPath& path, int command) const {
    Popup(path).Choose(command);
}

void Tree::ChooseWithMouse(const ItemPath& path, int command) const {
    POINT point = MousePoint(Reveal(path));
    // Messages to the tree take client coordinates, but real input takes those of the screen.
    ClientToScreen(Handle(), &point);
    ide_->WaitForActivation(ide_->MainWindow());
    ClickAt(point, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);

    const HMENU menu = ide_->Popup().Menu();
    const int count = GetMenuItemCount(menu);
    int index = 0;
    while (index < count && GetMenuItemID(menu, index) != static_cast<UINT>(command)) ++index;
    RECT item;
    if (index == count || !GetMenuItemRect(nullptr, menu, index, &item)) {
        Fail(CatStrings("the popup has no item ", command));
    }
    if (GetMenuState(menu, command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) {
        Fail(CatStrings("the popup's item ", command, " is gray"));
    }
    // A click is lost while the menu is not yet following the mouse, which it shows by marking the
    // item that the mouse is over.
    const int x = (item.left + item.right) / 2;
    const int y = (item.top + item.bottom) / 2;
    int moves = 0;
    ide_->WaitFor("the popup's item under the mouse", [&] {
        // The mouse is moved on the first poll and every twentieth after it, between two
        // neighbouring pixels: polls 1, 21 and 41 set y, y + 1 and y. Placing it on the same pixel
        // again could leave the menu without a new mouse move.
        if (moves++ % 20 == 0) SetCursorPos(x, y + moves / 20 % 2);
        return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_HILITE) != 0;
    });
    ClickAt({x, y}, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    // On a busy machine the click can still be lost: the menu then stays open on the item, and
    // takes the next one.
    int polls = 0;
    ide_->WaitFor("the popup to take the click", [&] {
        if (!ShowsMenu(menu)) return true;
        // Polls 200, 400 and so on repeat the click, and only while the item is still marked. The
        // check for the open menu comes first, so that no click goes to what lies beneath once the
        // menu is seen to be closed.
        if (++polls % 200 == 0 && (GetMenuState(menu, command, MF_BYCOMMAND) & MF_HILITE))
            ClickAt({x, y}, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
        return false;
    });
}

void Tree::PressKey(const ItemPath& path, int key) const {
    Reveal(path);
    ide_->BeginDoing([tree = Handle(), item = Item(path), key] {
        // Reveal has cleared the selection, so the item is selected again to receive the key. A
        // WM_KEYDOWN that is sent does not pass through TranslateMessage, so the character message
        // of Enter has to be added.
        SendPointer(tree, TVM_SELECTITEM, TVGN_CARET, item);
        SendMessageA(tree, WM_KEYDOWN, key, 0);
        if (key == VK_RETURN) SendMessageA(tree, WM_CHAR, key, 0);
    });
}

// The control watches the real mouse to see a drag begin; here it is announced in the control's name.
void Tree::Drag(const ItemPath& from, const ItemPath& to, UINT end) const {
    const POINT start = MousePoint(Reveal(from));
    // The captures are resolved on the test's thread, so the items on the way to the target are
    // open before the drag begins.
    ide_->BeginDoing([tree = Handle(), source = Item(from), target = Item(to), start, end] {
        const NMTREEVIEWA notice{.hdr = {tree, IDC_PROJECT_TREE, TVN_BEGINDRAGA},
                                 .itemNew = Describe(tree, source),
                                 .ptDrag = start};
        SendPointer(GetParent(tree), WM_NOTIFY, IDC_PROJECT_TREE, &notice);
        SendPointer(tree, TVM_ENSUREVISIBLE, 0, target);
        // Measured only after the scrolling, and once more for the last message, in case the move
        // has shifted the tree.
        SendMessageA(tree, WM_MOUSEMOVE, MK_LBUTTON, MiddleOf(tree, target));
        SendMessageA(tree, end, 0, MiddleOf(tree, target));
    });
}

void Tree::Drop(const StringList& fullPaths) const {
    ide_->Finish();
    // The list follows the header, each path ending in a NUL and the list in one more: "C:\a" and
    // "C:\b" take 5 + 5 + 1 bytes after it. With fWide left at zero the names are read as ANSI
    // text.
    const DROPFILES header{.pFiles = sizeof header};
    std::string block{reinterpret_cast<const char*>(&header), sizeof header};
    for (const std::string& path : fullPaths) block += path + '\0';
    block += '\0';
    const HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE, block.size());
    std::memcpy(GlobalLock(drop), block.data(), block.size());
    GlobalUnlock(drop);
    // The memory is not freed here: by the convention of WM_DROPFILES the receiver releases it
    // with DragFinish.
    ide_->BeginDoing(
        [tree = Handle(), drop] { SendMessageA(tree, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0); });
}

bool Tree::StartLabelEdit(const ItemPath& path) const {
    Reveal(path);
    bool editing = false;
    ide_->Do([&editing, tree = Handle(), item = Item(path)] {
        // TVM_EDITLABEL needs the focus in the tree, and SetFocus works only on the thread that
        // owns the window. Do waits, so the reference to the local result stays valid.
        SetFocus(tree);
        editing = SendPointer(tree, TVM_EDITLABELA, 0, item) != 0;
    });
    return editing;
}

HWND Tree::EditBox() const {
    const HWND tree = Handle();
    HWND edit = nullptr;
    ide_->WaitFor("a label's edit box", [&] {
        edit = reinterpret_cast<HWND>(SendMessageA(tree, TVM_GETEDITCONTROL, 0, 0));
        return IsShown(edit);
    });
    return edit;
}

std::string Tree::EditedLabel() const {
    return WindowText(EditBox());
}

void Tree::EnterLabel(std::string_view text) const {
    // The capture waits for the edit box on the test's thread; a wait within the action would hold
    // up the thread that has to show it.
    ide_->Do([edit = Control{EditBox()}, text = std::string{text}] {
        edit.SetText(text);
        edit.Send(WM_KEYDOWN, VK_RETURN);
    });
}

void Tree::TypeLabel(std::string_view text) const {
    const HWND edit = EditBox();
    ide_->WaitForActivation(ide_->MainWindow());
    // Real keys go to the window with the focus, so typing too early would send them elsewhere.
    // GetFocus knows only the calling thread's focus, hence the question to the thread that owns
    // the box.
    ide_->WaitFor("the focus in the label's edit box", [edit] {
        GUITHREADINFO thread{.cbSize = sizeof thread};
        return GetGUIThreadInfo(GetWindowThreadProcessId(edit, nullptr), &thread) && thread.hwndFocus == edit;
    });
    for (const char c : text) {
        const SHORT key = VkKeyScanA(c);
        if (key == -1) Fail(CatStrings("no key gives ", std::string{c}));
        // VkKeyScan gives the virtual key in the low byte and the shift states in the high one:
        // 'A' gives 0x0141, which is pressed as Shift with 0x41.
        if (HIBYTE(key) & 1) {
            ide_->PressKeys({VK_SHIFT, LOBYTE(key)});
        } else {
            ide_->PressKeys({LOBYTE(key)});
        }
    }
    ide_->WaitFor("the keys to reach the label", [&] { return WindowText(edit) == text; });
    ide_->PressKeys({VK_RETURN});
}

bool Tree::IsEditingLabel() const {
    // Asks once, without the wait in EditBox, so that the answer can be no.
    return SendMessageA(Handle(), TVM_GETEDITCONTROL, 0, 0) != 0;
}

void Tree::CancelLabel() const {
    ide_->Do([edit = Control{EditBox()}] { edit.Send(WM_KEYDOWN, VK_ESCAPE); });
}

}  // namespace vurl::test
