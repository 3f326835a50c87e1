/*
 * Finds and replaces text in an editor's control, through two modal dialogs and through commands
 * that need none. The search text and the case setting are shared by all of them and last from one
 * dialog to the next. The search box only collects its settings, and the search runs after it has
 * closed; the replace box stays open and works on the control directly. A match is shown by
 * selecting it, and the next search takes its start from that selection.
 */
#include "editor/find_replace.h"

#include <algorithm>

#include "base/win/drawing.h"
#include "editor/edit_commands.h"
#include "frame/dialog.h"
#include "frame/message_boxes.h"
#include "frame/status_bar.h"
#include "resources/editor.h"

namespace vurl {
namespace {

constexpr int kLongestFindString = 511;

// Set by both dialogs, and by SearchAgain when it is empty.
std::string findString;
bool ignoreCase = false;
Direction lastDirection = Direction::Forward;

// Starts one character beside the selection's start, so that a selected match is not found again.
// Scintilla's backward search takes only a match that ends by the start of its range; the range
// starts a text's length further on, so that a match may start on the first position before.
bool SelectNextMatch(ScintillaControl control, std::string_view text, Direction direction, bool matchCase) {
    const bool forward = direction == Direction::Forward;
    const Position from = control.Selection().start + (forward ? 1 : -1);
    // Going backward from a selection at 0 gives -1, and going forward from the end of the text
    // gives a position past it. Neither has anything left to search.
    if (from < 0 || from > control.Length()) return false;
    // With a selection from 10 to 13 and a text of 3 bytes, from is 9 and the range starts at 12.
    // A match from 9 to 12 is found, and the selected one is not.
    const Position rangeStart =
        forward ? from : std::min<Position>(from + static_cast<Position>(text.size()), control.Length());
    const auto match = control.Find(text, rangeStart, forward ? control.Length() : 0, matchCase);
    if (match) control.Select(*match);
    return match.has_value();
}

// Unlike SelectNextMatch, this accepts a match that begins exactly at the given position.
std::optional<TextRange> MatchFrom(ScintillaControl control, Position from) {
    return control.Find(findString, from, control.Length(), !ignoreCase);
}

class SearchBox final : public Dialog {
public:
    SearchBox() : Dialog("VURLFIND", IDC_FIND_OK, IDC_FIND_CANCEL) {}

private:
    void OnInit() override {
        Item(IDC_FIND_TEXT).SetText(findString);
        Item(lastDirection == Direction::Forward ? IDC_FIND_NEXT : IDC_FIND_PREVIOUS).Check(true);
        Item(IDC_FIND_IGNORE_CASE).Check(ignoreCase);
    }

    // Takes over an empty text as well, which clears the search text; FindDialog then does not
    // search.
    bool OnOk() override {
        findString = Item(IDC_FIND_TEXT).Text().substr(0, kLongestFindString);
        ignoreCase = Item(IDC_FIND_IGNORE_CASE).IsChecked();
        lastDirection = Item(IDC_FIND_NEXT).IsChecked() ? Direction::Forward : Direction::Backward;
        return true;
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM) override {
        if (message != WM_PAINT) return std::nullopt;
        PaintNestedFrames(Handle(), Relief::Sunken);
        return 0;
    }
};

// Keeps a reference to the edit record, which must therefore outlive the box.
class ReplaceBox final : public Dialog {
public:
    explicit ReplaceBox(const EditRecord& edit)
        : Dialog("VURLREPL", IDC_FIND_NEXT, IDC_FIND_CANCEL), edit_(edit), control_(edit.control) {}

private:
    // Find Next.
    bool OnOk() override {
        // An empty field gives neither a search nor a message, since TakeFindString fails first.
        if (TakeFindString() && !SelectNextMatch(control_, findString, Direction::Forward, !ignoreCase))
            ReportFinished();
        // False leaves the box open, so that the user can go on to replace what was found.
        return false;
    }

    void OnCommand(int id, int notification) override {
        // Every notice of the field sets the buttons, the first being its focus as the dialog opens.
        if (id == IDC_FIND_TEXT) EnableButtons();
        if (notification == BN_CLICKED && (id == IDC_REPLACE || id == IDC_REPLACE_ALL))
            Replace(id == IDC_REPLACE_ALL);
    }

    void EnableButtons() const {
        const bool hasText = !Item(IDC_FIND_TEXT).Text().empty();
        for (const int id : {IDC_FIND_NEXT, IDC_REPLACE, IDC_REPLACE_ALL}) Item(id).Enable(hasText);
    }

    // An empty field leaves the earlier search text in place.
    bool TakeFindString() const {
        const std::string text = Item(IDC_FIND_TEXT).Text();
        if (!text.empty()) findString = text;
        return !text.empty();
    }

    void Replace(bool all) {
        const std::string replacement = Item(IDC_REPLACEMENT).Text();
        // An empty replacement stops here, before the search text is taken or the file is touched.
        if (replacement.empty() || !TakeFindString() || !MayChange(edit_)) return;
        // Starting at the selection's start makes a match that Find Next has just selected the
        // first to be replaced. Text before the selection is not searched, even when replacing
        // all.
        if (const auto match = MatchFrom(control_, control_.Selection().start)) {
            ReplaceFrom(match, replacement, all);
        } else {
            ReportFinished();
        }
        // Replacing all closes the box even when nothing was found.
        if (all) End(true);
    }

    // Each search goes on where the new text ends, so what is put in is never replaced in its turn.
    void ReplaceFrom(std::optional<TextRange> match, std::string_view replacement, bool all) const {
        const WaitCursor wait;
        // Lives until the function returns, so a whole run of replacements is undone in one step.
        const UndoGroup oneStep{control_};
        Position end;
        // The caller must pass a match. Replacing "a" with "aa" in "aba" gives "aaba" with end 2;
        // the next match, at 3, gives "aabaa" with end 5, and the search stops there.
        do {
            end = control_.Replace(*match, replacement);
            match = MatchFrom(control_, end);
        } while (all && match);
        // After a single replacement the next match is selected, ready for another press. When
        // there is none, the caret goes behind the new text.
        control_.Select(match.value_or(TextRange{end, end}));
    }

    static void ReportFinished() { VurlInfo("Vurl has finished searching the file"); }

    const EditRecord& edit_;
    ScintillaControl control_;
};

}  // namespace

// The reference is to the shared string itself, so its content changes with later searches.
const std::string& FindString() {
    return findString;
}

void FindDialog(const EditRecord& edit) {
    if (SearchBox{}.RunModal() && !findString.empty()) SearchAgain(edit, lastDirection);
}

void SearchAgain(const EditRecord& edit, Direction direction) {
    // The search then starts beside this very selection, and so looks for another occurrence of
    // it.
    if (findString.empty()) findString = edit.control.SelectedText();
    if (findString.empty()) {
        VurlWarning("No String To Search");
    } else if (!SelectNextMatch(edit.control, findString, direction, !ignoreCase)) {
        VurlWarning("No Match");
    }
}

void FindSelection(const EditRecord& edit, Direction direction) {
    // The result is dropped, so a failed search shows no message. An empty selection finds
    // nothing, because Find refuses empty text.
    SelectNextMatch(edit.control, edit.control.SelectedText(), direction, false);
}

void ReplaceDialog(const EditRecord& edit) {
    ReplaceBox{edit}.RunModal();
}

}  // namespace vurl
