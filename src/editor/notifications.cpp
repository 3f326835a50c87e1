/*
 * Turns the notifications of an editor's control into call tips, indentation, brace marks,
 * folding, tab marks and help. Most are answered at once, while the control is still sending them.
 * Whatever may open a dialog for a refused change or a clicked hotspot is posted to the editor's
 * window instead, and runs after the control has finished.
 */
#include "editor/notifications.h"

#include "editor/call_tips.h"
#include "editor/context_help.h"
#include "editor/edit_tabs.h"
#include "editor/editor_style.h"
#include "frame/message_boxes.h"
#include "resources/editor.h"

namespace vurl {
namespace {

void IndentNewLine(ScintillaControl control) {
    const int line = control.CaretLine();
    if (line == 0) return;
    control.Send(SCI_SETLINEINDENTATION, line, control.Send(SCI_GETLINEINDENTATION, line - 1));
    // Puts the caret behind the indentation, where typing goes on.
    control.GoTo(control.Send(SCI_GETLINEINDENTPOSITION, line));
}

void EditCharAdded(EditRecord& edit, int character) {
    if (edit.readOnly) return;  // the control also reports what it has refused
    switch (character) {
        case '(': OpenCallTip(edit); break;
        case ')': CloseCallTip(edit); break;
        case ',': UpdateCallTipArg(edit); break;
        // A break of CR and LF is reported as two characters; acting on LF alone indents once.
        case '\n': IndentNewLine(edit.control); break;
        default: break;
    }
}

void HighlightBraces(ScintillaControl control) {
    // Looks at the character before the caret. At the start of the text this is position -1, for
    // which CharAt gives NUL, and that is no brace.
    const Position brace = control.Caret() - 1;
    const char character = control.CharAt(brace);
    // Reset before the early returns, so that no indentation guide stays lit from an earlier
    // brace.
    control.Send(SCI_SETHIGHLIGHTGUIDE, 0);
    if (!Contains("{}()[]", {&character, 1})) return;

    const Position match = control.Send(SCI_BRACEMATCH, brace);
    if (match == INVALID_POSITION) {
        control.Send(SCI_BRACEBADLIGHT, brace);
        return;
    }
    control.Send(SCI_BRACEHIGHLIGHT, brace, match);
    // Only curly braces light a guide, the one in the column of the brace beside the caret.
    if (character == '{' || character == '}') control.Send(SCI_SETHIGHLIGHTGUIDE, control.ColumnOf(brace));
}

void OnMarginClick(ScintillaControl control, const SCNotification& click) {
    const int line = control.LineOf(click.position);
    if (click.margin == kFoldMargin && control.Send(SCI_GETFOLDLEVEL, line) & SC_FOLDLEVELNUMBERMASK) {
        control.Send(SCI_TOGGLEFOLD, line);
    }
}

void OnDoubleClick(const EditRecord& edit) {
    // GetKeyState is negative while a key is down, so this goes on only with Alt held.
    if (GetKeyState(VK_MENU) >= 0 || !edit.control.HasSelection()) return;
    // The help takes the button's release, and the control would go on selecting.
    ReleaseCapture();
    // With Alt down, the control has selected everything from where the caret was before.
    const TextRange word = edit.control.WordAt(edit.control.Caret());
    edit.control.Select(word);
    EditContextHelp(edit, word);
}

}  // namespace

void OnControlNotification(EditRecord& edit, const SCNotification& notification) {
    const ScintillaControl control = edit.control;
    switch (notification.nmhdr.code) {
        case SCN_CHARADDED: EditCharAdded(edit, notification.ch); break;
        case SCN_SAVEPOINTREACHED: MarkTabModified(edit, false); break;
        case SCN_SAVEPOINTLEFT: MarkTabModified(edit, true); break;
        // Showing the message here would run a message box inside the control's own handling of
        // the key.
        case SCN_MODIFYATTEMPTRO: PostMessageA(edit.window, kChangeRefusedMessage, 0, 0); break;
        case SCN_DOUBLECLICK: OnDoubleClick(edit); break;
        case SCN_UPDATEUI:
            // An editor in the background can send this too, and must not overwrite the position
            // shown for the active one.
            if (&edit == GetActiveEdit()) ShowCaretPosition(edit);
            HighlightBraces(control);
            break;
        case SCN_MODIFIED:
            // Typed characters arrive as SCN_CHARADDED, but a deletion does not, and it can remove
            // a comma that the call tip's argument depends on.
            if (notification.modificationType & SC_MOD_DELETETEXT) UpdateCallTipArg(edit);
            break;
        case SCN_MARGINCLICK: OnMarginClick(control, notification); break;
        case SCN_DWELLSTART: ShowDwellTip(edit, notification.position); break;
        case SCN_DWELLEND: control.Send(SCI_CALLTIPCANCEL); break;
        // Its dialog may change the text, which the control is still working on.
        case SCN_HOTSPOTCLICK:
            PostMessageA(edit.window, WM_COMMAND, HotspotClickCommand, notification.position);
            break;
        default: break;
    }
}

// One key can be refused several times: typing over a selection both removes and inserts.
void OnChangeRefused(HWND window) {
    // The first message has brought us here, and the loop removes the others for this window. It
    // must run before the box opens, because the box's own message loop would deliver them and
    // open more boxes.
    MSG repeated;
    while (PeekMessageA(&repeated, window, kChangeRefusedMessage, kChangeRefusedMessage, PM_REMOVE)) {
    }
    VurlError("File is READ ONLY");
}

}  // namespace vurl
