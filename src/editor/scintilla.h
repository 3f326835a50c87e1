#pragma once

#include <windows.h>

#include <Scintilla.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/text.h"
#include "base/win/controls.h"
#include "base/win/window.h"

namespace vurl {

constexpr char kScintillaClass[] = "Scintilla";

// A byte offset into a control's text.
using Position = Sci_Position;

struct TextRange {
    Position start = 0;
    Position end = 0;

    Position Length() const { return end - start; }
    bool IsEmpty() const { return start == end; }
};

// A typed view of a Scintilla control. Lines count from 0, and a text may hold any byte.
class ScintillaControl : public Control {
public:
    using Control::Control;

    LRESULT SendText(UINT message, WPARAM wParam, const char* text) const {
        return SendPointer(Handle(), message, wParam, text);
    }

    Position Length() const { return Send(SCI_GETLENGTH); }
    // NUL outside the text.
    char CharAt(Position position) const { return static_cast<char>(Send(SCI_GETCHARAT, position)); }
    // The control's own bytes, good until its next message. A range is cut to the text.
    std::string_view View(TextRange range) const;
    std::string_view View() const { return View({0, Length()}); }
    std::string Text(TextRange range) const { return std::string{View(range)}; }
    std::string Text() const { return std::string{View()}; }
    // The run of word characters around a position.
    TextRange WordAt(Position position) const;

    int LineCount() const { return static_cast<int>(Send(SCI_GETLINECOUNT)); }
    int LineOf(Position position) const { return static_cast<int>(Send(SCI_LINEFROMPOSITION, position)); }
    // Without its line end.
    TextRange Line(int line) const;
    // Every line as the control counts them, which a lone CR ends as well as LF, without its end.
    StringList Lines() const;
    Position LineStart(int line) const { return Send(SCI_POSITIONFROMLINE, line); }
    int ColumnOf(Position position) const { return static_cast<int>(Send(SCI_GETCOLUMN, position)); }

    Position Caret() const { return Send(SCI_GETCURRENTPOS); }
    int CaretLine() const { return LineOf(Caret()); }
    TextRange Selection() const { return {Send(SCI_GETSELECTIONSTART), Send(SCI_GETSELECTIONEND)}; }
    bool HasSelection() const { return !Selection().IsEmpty(); }
    std::string SelectedText() const { return Text(Selection()); }

    // These unfold the place and scroll it into view. The caret goes to the range's end.
    void Select(TextRange range) const;
    void GoTo(Position position) const { Select({position, position}); }
    void GoToLine(int line) const;

    // The first match from one position towards the other, which may lie before it.
    std::optional<TextRange> Find(std::string_view text, Position from, Position to, bool matchCase) const;

    // Returns where the new text ends.
    Position Replace(TextRange range, std::string_view text) const;
    // Leaves the caret after the new text.
    void AddText(std::string_view text) const { SendText(SCI_ADDTEXT, text.size(), text.data()); }
    // At the end of the text; the selection stays where it was.
    void AppendText(std::string_view text) const { SendText(SCI_APPENDTEXT, text.size(), text.data()); }

    bool CanUndo() const { return Send(SCI_CANUNDO); }
    bool CanRedo() const { return Send(SCI_CANREDO); }
    void SetReadOnly(bool on) const { Send(SCI_SETREADONLY, on); }
};

// Makes one undo step of the changes made while it lives.
class UndoGroup {
public:
    explicit UndoGroup(ScintillaControl control) : control_(control) { control.Send(SCI_BEGINUNDOACTION); }
    UndoGroup(const UndoGroup&) = delete;
    UndoGroup& operator=(const UndoGroup&) = delete;
    ~UndoGroup() { control_.Send(SCI_ENDUNDOACTION); }

private:
    ScintillaControl control_;
};

}  // namespace vurl
