/*
 * Keeps a stack of prototypes in the editor's record, one for each nested call being typed, and
 * shows the innermost. Opening pushes a tip, closing pops it and brings back the one around it,
 * and an update moves the highlight within the top one. The tip for a resting mouse is shown
 * without touching the stack.
 */
#include "editor/call_tips.h"

#include "base/text.h"
#include "editor/source_text.h"
#include "editor/word_tables.h"

namespace vurl {
namespace {

bool IsTipShown(const EditRecord& edit) {
    return edit.control.Send(SCI_CALLTIPACTIVE);
}

void HighlightArgument(ScintillaControl control, const CallTipNode& tip) {
    const auto [start, end] = ArgumentSpan(tip.prototype, tip.argument);
    control.Send(SCI_CALLTIPSETHLT, start, end);
}

void ShowInnermostTip(const EditRecord& edit) {
    if (edit.callTips.empty()) return;
    const CallTipNode& tip = edit.callTips.back();
    edit.control.SendText(SCI_CALLTIPSHOW, tip.position, tip.prototype.c_str());
    HighlightArgument(edit.control, tip);
}

// The word before the '(' that has just been typed.
TextRange CalledName(ScintillaControl control) {
    // The caret is just after the '(', so caret - 1 is the '(' itself, and the loop steps back
    // over spaces before it. For "foo (" with the caret at 5, end goes from 4 to 3 and the range
    // is 0 to 3.
    Position end = control.Caret() - 1;
    while (IsSpace(control.CharAt(end - 1))) --end;
    return {control.WordAt(end).start, end};
}

}  // namespace

void OpenCallTip(EditRecord& edit) {
    const ScintillaControl control = edit.control;
    const TextRange word = CalledName(control);
    if (word.IsEmpty()) return;
    const std::string name = control.Text(word);
    std::string prototype = onGetFunctionSignature(name);
    // The project's own function comes first; the library is asked only when the project has no
    // prototype.
    if (prototype.empty()) prototype = LibraryPrototype(name);
    if (prototype.empty()) return;

    // When the name stands on an earlier line than its '(', the tip is placed at the caret instead
    // of at the name.
    const bool onCaretLine = control.LineOf(word.start) == control.CaretLine();
    edit.callTips.push_back({onCaretLine ? word.start : control.Caret(), std::move(prototype)});
    ShowInnermostTip(edit);
}

void CloseCallTip(EditRecord& edit) {
    if (!IsTipShown(edit)) return;
    edit.control.Send(SCI_CALLTIPCANCEL);
    if (!edit.callTips.empty()) edit.callTips.pop_back();
    // In f(a, g(x)) the inner ')' drops the tip of g, and that of f returns with the argument last
    // stored in it.
    ShowInnermostTip(edit);
}

void UpdateCallTipArg(EditRecord& edit) {
    if (edit.callTips.empty() || !IsTipShown(edit)) return;
    const auto argument = OpenArgument(edit.control.View({0, edit.control.Caret()}));
    // Without an open argument before the caret, the stored argument and the highlight stay as
    // they were.
    if (!argument) return;
    edit.callTips.back().argument = *argument;
    HighlightArgument(edit.control, edit.callTips.back());
}

void ShowDwellTip(const EditRecord& edit, Position position) {
    if (position == INVALID_POSITION || !(IsCOrHeader(edit.type) || IsListing(edit.type))) return;
    const TextRange word = edit.control.WordAt(position);
    const std::string prototype{LibraryPrototype(edit.control.View(word))};
    if (!prototype.empty()) edit.control.SendText(SCI_CALLTIPSHOW, word.start, prototype.c_str());
}

}  // namespace vurl
