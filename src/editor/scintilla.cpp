/*
 * Carries out the longer operations of the control wrapper as short sequences of Scintilla
 * messages. Reading goes through View, which limits a range to the text, and moving the caret goes
 * through Select. Find and Replace both use the control's single target range, so each sets it
 * anew and reads the result from it.
 */
#include "editor/scintilla.h"

#include <algorithm>

namespace vurl {

std::string_view ScintillaControl::View(TextRange range) const {
    const Position length = Length();
    const Position start = std::clamp<Position>(range.start, 0, length);
    // In a text of 100 bytes, 90 to 120 becomes 10 bytes from 90. A reversed range such as 20 to
    // 10 becomes empty.
    const Position size = std::clamp(range.end, start, length) - start;
    if (size == 0) return {};
    return {reinterpret_cast<const char*>(Send(SCI_GETRANGEPOINTER, start, size)), static_cast<size_t>(size)};
}

TextRange ScintillaControl::WordAt(Position position) const {
    // True limits the run to word characters, so a position that touches none gives an empty
    // range.
    return {Send(SCI_WORDSTARTPOSITION, position, true), Send(SCI_WORDENDPOSITION, position, true)};
}

TextRange ScintillaControl::Line(int line) const {
    return {LineStart(line), Send(SCI_GETLINEENDPOSITION, line)};
}

StringList ScintillaControl::Lines() const {
    StringList lines;
    // Each line is copied, because a view would not outlast the next message.
    for (int line = 0; line < LineCount(); ++line) lines.push_back(Text(Line(line)));
    return lines;
}

void ScintillaControl::Select(TextRange range) const {
    for (const Position end : {range.start, range.end}) {
        // Both ends are unfolded, so neither can lie in a hidden line.
        if (const int line = LineOf(end); !Send(SCI_GETLINEVISIBLE, line)) Send(SCI_ENSUREVISIBLE, line);
    }
    Send(SCI_SETSEL, range.start, range.end);
    // Makes the new column the one that later up and down moves keep to.
    Send(SCI_CHOOSECARETX);
}

void ScintillaControl::GoToLine(int line) const {
    GoTo(LineStart(std::clamp(line, 0, LineCount() - 1)));
}

std::optional<TextRange> ScintillaControl::Find(std::string_view text, Position from, Position to,
                                                bool matchCase) const {
    Send(SCI_SETSEARCHFLAGS, matchCase ? SCFIND_MATCHCASE : SCFIND_NONE);
    Send(SCI_SETTARGETRANGE, from, to);
    if (text.empty() || SendText(SCI_SEARCHINTARGET, text.size(), text.data()) < 0) return std::nullopt;
    // A successful search has narrowed the target to the match.
    return TextRange{Send(SCI_GETTARGETSTART), Send(SCI_GETTARGETEND)};
}

Position ScintillaControl::Replace(TextRange range, std::string_view text) const {
    Send(SCI_SETTARGETRANGE, range.start, range.end);
    // The length is passed along, so the text may contain NUL. An empty view may hold a null
    // pointer, hence the literal.
    SendText(SCI_REPLACETARGET, text.size(), text.empty() ? "" : text.data());
    // Replacing 10 to 13 with 5 bytes gives 15.
    return Send(SCI_GETTARGETEND);
}

}  // namespace vurl
