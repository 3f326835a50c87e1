/*
 * Maps the command ids of the Edit and Search menus to functions on one editor, and says which of
 * them are enabled. One table holds both the function and what the command needs, and the main
 * menu, the context menu and the dispatch all read it. EditCommand does not look at the need, so
 * functions that depend on a selection or on a writable text test for it themselves. A second,
 * smaller table passes editing keys to text windows outside the editors.
 */
#include "editor/edit_commands.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "base/scope_exit.h"
#include "base/win/common_dialogs.h"
#include "base/win/files.h"
#include "editor/edit_tabs.h"
#include "editor/find_replace.h"
#include "editor/navigation.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/popup_menus.h"
#include "project/model/current_project.h"
#include "resources/commands.h"

namespace vurl {
namespace {

// Gives nullopt when the clipboard cannot be opened or holds no text block that can be locked. An
// empty text is a value of its own, not a failure.
std::optional<std::string> ClipboardText(HWND window) {
    if (!OpenClipboard(window)) return std::nullopt;
    const ScopeExit close{CloseClipboard};
    const HANDLE block = GetClipboardData(CF_TEXT);
    const auto* text = static_cast<const char*>(GlobalLock(block));
    if (!text) return std::nullopt;
    // Declared after the guard that closes the clipboard, so it runs before it: the block is
    // unlocked while the clipboard is still open.
    const ScopeExit unlock{[block] { GlobalUnlock(block); }};
    // The block's size bounds the search for the terminating zero, so a block without one is not
    // read past its end.
    return std::string{text, strnlen(text, GlobalSize(block))};
}

void PasteClipboardText(EditRecord& edit) {
    if (!MayChange(edit)) return;
    // An empty text, too, takes the selection's place.
    if (const auto text = ClipboardText(edit.window))
        edit.control.SendText(SCI_REPLACESEL, 0, WithLf(*text).c_str());
}

void Cut(EditRecord& edit) {
    // MayChange comes first, so a read only editor gives its warning even when nothing is
    // selected.
    if (MayChange(edit) && edit.control.HasSelection()) edit.control.Send(SCI_CUT);
}

void Copy(EditRecord& edit) {
    if (edit.control.HasSelection()) edit.control.Send(SCI_COPY);
}

void Delete(EditRecord& edit) {
    if (MayChange(edit) && edit.control.HasSelection()) edit.control.Send(SCI_CLEAR);
}

void InsertFileCommand(EditRecord& edit) {
    const auto path =
        AskFileToOpen({.owner = MainWindow(), .title = "Insert File", .filters = InsertFileFilters()});
    if (!path) return;
    // A file that cannot be read leaves the text unchanged, without a message.
    if (const auto bytes = ReadWholeFile(*path)) edit.control.AddText(WithEditorLineEnds(*bytes));
}

void GotoDefinition(EditRecord& edit) {
    if (edit.control.HasSelection()) onGotoSymbolDefinition(edit.control.SelectedText());
}

void ToggleFoldAtCaret(EditRecord& edit) {
    edit.control.Send(SCI_TOGGLEFOLD, edit.control.CaretLine());
}

// What a command needs, besides an editor, for its menu item and its button to be enabled. A command
// that needs not even an editor is never grayed; chosen without one, it says so.
enum class Need { NoEditor, Nothing, Selection, Clipboard, Undo, Redo, FindString };

// The function takes a reference, so even a command with Need::NoEditor must be given an editor
// when it is run; the need concerns only whether it is enabled.
struct Command {
    int id;
    Need need;
    void (*run)(EditRecord&);
};

using enum Direction;

constexpr Command kCommands[] = {
    {IDM_UNDO, Need::Undo,
     [](EditRecord& e) {
         // Tested again at this point because EditCommand runs the entry without asking whether it
         // is enabled.
         if (e.control.CanUndo()) e.control.Send(SCI_UNDO);
     }},
    {IDM_REDO, Need::Redo,
     [](EditRecord& e) {
         if (e.control.CanRedo()) e.control.Send(SCI_REDO);
     }},
    {IDM_CUT, Need::Selection, Cut},
    {IDM_CUT_ALIAS, Need::Selection, Cut},
    {IDM_COPY, Need::Selection, Copy},
    {IDM_PASTE, Need::Clipboard, PasteClipboardText},
    {IDM_DELETE, Need::Selection, Delete},
    {IDM_SELECT_ALL, Need::NoEditor, [](EditRecord& e) { e.control.Send(SCI_SELECTALL); }},
    {IDM_INSERT_FILE, Need::Nothing, InsertFileCommand},
    {IDM_GOTO_DEFINITION, Need::Selection, GotoDefinition},
    {IDA_TOGGLE_FOLD, Need::Nothing, ToggleFoldAtCaret},

    {IDM_SEARCH, Need::Nothing, [](EditRecord& e) { FindDialog(e); }},
    {IDM_REPLACE, Need::Nothing, [](EditRecord& e) { ReplaceDialog(e); }},
    {IDM_SEARCH_NEXT, Need::FindString, [](EditRecord& e) { SearchAgain(e, Forward); }},
    {IDM_SEARCH_PREVIOUS, Need::FindString, [](EditRecord& e) { SearchAgain(e, Backward); }},
    {IDM_FIND_SELECTION, Need::Selection, [](EditRecord& e) { FindSelection(e, Forward); }},
    {IDM_FIND_SELECTION_BACKWARD, Need::Selection, [](EditRecord& e) { FindSelection(e, Backward); }},

    {IDM_TOGGLE_BOOKMARK, Need::Nothing, [](EditRecord& e) { ToggleBookmark(e.control); }},
    {IDM_NEXT_BOOKMARK, Need::Nothing, [](EditRecord& e) { NextBookmark(e.control, Move::Caret); }},
    {IDM_SELECT_TO_BOOKMARK, Need::Nothing, [](EditRecord& e) { NextBookmark(e.control, Move::Selecting); }},
    {IDM_NEXT_DIRECTIVE, Need::Selection,
     [](EditRecord& e) { GoDirective(e.control, Forward, Move::Caret); }},
    {IDM_PREVIOUS_DIRECTIVE, Need::Selection,
     [](EditRecord& e) { GoDirective(e.control, Backward, Move::Caret); }},
    {IDM_SELECT_TO_NEXT_DIRECTIVE, Need::Selection,
     [](EditRecord& e) { GoDirective(e.control, Forward, Move::Selecting); }},
    {IDM_SELECT_TO_PREVIOUS_DIRECTIVE, Need::Selection,
     [](EditRecord& e) { GoDirective(e.control, Backward, Move::Selecting); }},
};

// Gives null for an id that is not in the table, which is how IsEditCommand tells the editing
// commands from the others.
const Command* FindCommand(int id) {
    const auto command = std::ranges::find(kCommands, id, &Command::id);
    return command == std::end(kCommands) ? nullptr : command;
}

void EnableEditCommands(HMENU menu, const EditRecord* edit) {
    for (const Command& command : kCommands)
        EnableCommand(menu, command.id, IsEditCommandEnabled(edit, command.id));
}

POINT CaretOnScreen(ScintillaControl control) {
    // Scintilla gives the caret's place relative to its own window, while TrackPopupMenu needs
    // screen coordinates, hence the conversion below.
    POINT point{static_cast<LONG>(control.Send(SCI_POINTXFROMPOSITION, 0, control.Caret())),
                static_cast<LONG>(control.Send(SCI_POINTYFROMPOSITION, 0, control.Caret()))};
    ClientToScreen(control.Handle(), &point);
    return point;
}

// What an editing key is to an edit control and to Scintilla.
struct EditKey {
    // The id is the frame's command; the other two are the messages that carry it out in each kind
    // of window.
    int id;
    UINT forEditControl;
    UINT forScintilla;
};

// A standard edit control has no message for redo. WM_NULL does nothing there, yet the key still
// counts as handled and does not reach the active editor.
constexpr EditKey kEditKeys[] = {
    {IDM_CUT, WM_CUT, SCI_CUT},    {IDM_COPY, WM_COPY, SCI_COPY}, {IDM_PASTE, WM_PASTE, SCI_PASTE},
    {IDM_UNDO, WM_UNDO, SCI_UNDO}, {IDM_REDO, WM_NULL, SCI_REDO}, {IDM_SELECT_ALL, EM_SETSEL, SCI_SELECTALL},
};

}  // namespace

bool IsEditCommand(int id) {
    return FindCommand(id) != nullptr;
}

void EditCommand(EditRecord& edit, int id) {
    if (const Command* command = FindCommand(id)) command->run(edit);
}

bool IsEditCommandEnabled(const EditRecord* edit, int id) {
    const Command* command = FindCommand(id);
    // This must come before the null test: Select All stays enabled with no editor open, while the
    // other commands are gray then.
    if (command && command->need == Need::NoEditor) return true;
    if (!edit || !command) return false;
    switch (command->need) {
        case Need::Selection: return edit->control.HasSelection();
        case Need::Clipboard: return IsClipboardFormatAvailable(CF_TEXT);
        case Need::Undo: return edit->control.CanUndo();
        case Need::Redo: return edit->control.CanRedo();
        case Need::FindString: return !FindString().empty();
        // Only Need::Nothing gets this far, as NoEditor has returned above. An editor is all that
        // it asks for.
        default: return true;
    }
}

void UpdateEditMenu() {
    EnableEditCommands(MainMenu(), GetActiveEdit());
    // Searching the project is not in the command table: it depends on the project having files,
    // not on an editor.
    EnableCommand(MainMenu(), IDM_SEARCH_PROJECT, ProjectHasFiles(CurrentProject()));
}

void ShowEditContextMenu(const EditRecord& edit, POINT point) {
    const HMENU menu = PopupMenu(edit.type == FileType::LinkFile ? "LKFPOPUP" : "EDITPOPUP");
    // The items that are no edit commands write into the link file.
    for (int item = 0; item < GetMenuItemCount(menu); ++item) {
        // Every item is first set by position from the read only state. EnableEditCommands then
        // overrides those that are editing commands, so copying, for example, can be enabled in a
        // read only editor. In the reverse order this loop would undo that.
        EnableMenuItem(menu, item, MF_BYPOSITION | (edit.readOnly ? MF_GRAYED : MF_ENABLED));
    }
    EnableEditCommands(menu, &edit);
    // Stricter than the table's need, which asks only for a selection: here the selected text must
    // also be a known symbol. It has to follow EnableEditCommands, which sets the same item.
    EnableCommand(menu, IDM_GOTO_DEFINITION,
                  edit.control.HasSelection() && onIsKnownSymbol(edit.control.SelectedText()));
    // Windows sends these coordinates when the menu is asked for from the keyboard.
    if (point.x == -1 && point.y == -1) point = CaretOnScreen(edit.control);
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, point.x, point.y, 0, MainWindow(), nullptr);
}

bool MayChange(const EditRecord& edit) {
    if (edit.readOnly) VurlWarning("File is READ ONLY !");
    return !edit.readOnly;
}

bool EditKeyOutsideEditors(int id) {
    const auto key = std::ranges::find(kEditKeys, id, &EditKey::id);
    const HWND focus = GetFocus();
    const HWND host = DockedWindow(Dock::EditHost);
    // The host is compared by itself because IsChild does not count a window as its own child. A
    // focus outside the main window, or none at all, is also refused here.
    if (key == std::end(kEditKeys) || !IsChild(MainWindow(), focus) || focus == host || IsChild(host, focus))
        return false;

    const std::string className = WindowClassName(focus);
    if (EqualsIgnoringCase(className, WC_EDITA)) {
        // For EM_SETSEL the pair 0 and -1 selects the whole text. The other messages are sent with
        // two zeros.
        SendMessageA(focus, key->forEditControl, 0, id == IDM_SELECT_ALL ? -1 : 0);
    } else if (className == kScintillaClass) {
        SendMessageA(focus, key->forScintilla, 0, 0);
    } else {
        // A tree or a list has no text of its own: the key is the active editor's.
        return false;
    }
    return true;
}

}  // namespace vurl
