/*
 * Asks about unsaved text, saves it where wanted, and closes editors. The questions yield an
 * Answer that SaveIfWanted turns into going on or stopping. The closing functions all destroy the
 * window through CloseEditWindow and afterwards choose the tab to activate.
 */
#include "editor/edit_closing.h"

#include <algorithm>

#include "editor/edit_files.h"
#include "editor/edit_tabs.h"
#include "editor/edit_window.h"
#include "frame/message_boxes.h"
#include "frame/options.h"

namespace vurl {
namespace {

constexpr char kExitCaption[] = "Exit Vurl";
constexpr char kSaveFileQuestion[] = "Save file: ";
constexpr size_t kLongestCommandTitle = 257;

// No goes on without saving, Yes goes on only if the save succeeds, and Cancel stops.
bool SaveIfWanted(EditRecord& edit, Answer answer) {
    return answer == Answer::No || (answer == Answer::Yes && SaveEdit(edit));
}

Answer ConfirmUnlessAutoSave(std::string_view title, const auto&... pieces) {
    return IsOn(Option::AutoSave) ? Answer::Yes : VurlConfirm(title, pieces...);
}

Answer SaveEditQuery(const EditRecord& edit) {
    // Answering No here means that there is nothing to save, so the caller moves on to the next
    // editor.
    if (!edit.modified || IsListing(edit.type)) return Answer::No;
    SetActiveEdit(edit);
    return ConfirmUnlessAutoSave(kExitCaption, kSaveFileQuestion, GetEditTabText(edit));
}

enum class Saving { Done, Cancelled, Failed };

// Editors saved before a Cancel or a failure stay saved. Cancelled and Failed are kept apart
// because SaveBeforeBuild accepts the first and not the second.
Saving OfferToSaveEdits() {
    for (EditRecord* edit : AllEdits()) {
        const Answer answer = SaveEditQuery(*edit);
        if (answer == Answer::Cancel) return Saving::Cancelled;
        if (!SaveIfWanted(*edit, answer)) return Saving::Failed;
    }
    return Saving::Done;
}

// Leaves it to the caller to choose the next current tab.
bool CloseEditWindow(EditRecord& edit) {
    if (edit.modified) {
        SetActiveEdit(edit);
        // A refusal discards the changes and closes; a save that fails keeps the window open. The
        // AutoSave option is not consulted here.
        if (VurlQuestion(kExitCaption, kSaveFileQuestion, GetEditTabText(edit)) && !SaveEdit(edit))
            return false;
    }
    DestroyEditWindow(edit);
    return true;
}

void ActivateTab(int tab) {
    // Closing tab 0 through CloseEditAt asks for tab -1, which becomes 0. When no editor is left,
    // nothing is activated.
    if (const EditRecord* edit = EditOfTab(std::max(tab, 0))) SetActiveEdit(*edit);
}

}  // namespace

bool SaveEditCheck() {
    return OfferToSaveEdits() == Saving::Done;
}

bool SaveBeforeBuild() {
    return OfferToSaveEdits() != Saving::Failed;
}

bool SaveBeforeCommand(EditRecord& edit, std::string_view caption) {
    if (!edit.modified) return true;
    std::string title = CatStrings(caption, " ", GetEditTabText(edit));
    title.resize(std::min(title.size(), kLongestCommandTitle));
    return SaveIfWanted(edit, ConfirmUnlessAutoSave(title, "Save Changes before ?"));
}

bool CloseEditAt(int tab) {
    EditRecord* edit = EditOfTab(tab);
    if (!edit) return true;
    if (!CloseEditWindow(*edit)) return false;
    ActivateTab(tab - 1);
    return true;
}

bool CloseCurrentEdit() {
    const EditRecord* edit = GetActiveEdit();
    return !edit || CloseEditAt(GetEditTabIndex(*edit));
}

bool CloseEditTab(int tab) {
    EditRecord* edit = EditOfTab(tab);
    if (!edit) return true;
    // Noted before closing, since CloseEditWindow may activate the editor it asks about. The
    // record is kept and not its index, because indexes shift: with tab 3 current, closing tab 1
    // makes it tab 2.
    const EditRecord* staying = edit == GetActiveEdit() ? nullptr : GetActiveEdit();
    if (!CloseEditWindow(*edit)) return false;
    ActivateTab(staying ? GetEditTabIndex(*staying) : 0);
    return true;
}

bool CloseOtherEdits(const EditRecord* kept) {
    const std::vector<EditRecord*> edits = AllEdits();
    // Goes from the last editor to the first and stops at the first that will not close; those
    // closed by then stay closed.
    const bool closed = std::all_of(edits.rbegin(), edits.rend(), [kept](EditRecord* edit) {
        return edit == kept || CloseEditWindow(*edit);
    });
    if (closed) ActivateTab(0);
    return closed;
}

bool CloseAllEdits() {
    return CloseOtherEdits(nullptr);
}

bool CloseOnRequest(EditRecord& edit) {
    if (edit.modified && !SaveIfWanted(edit, VurlConfirm("Close", "Save Changes before Closing ?")))
        return false;
    // After a No the text is still marked as modified, and CloseEditWindow would ask a second time
    // without this.
    MarkTabModified(edit, false);
    return CloseEditAt(GetEditTabIndex(edit));
}

}  // namespace vurl
