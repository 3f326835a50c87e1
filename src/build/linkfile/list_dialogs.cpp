/*
 * Runs the modal lists and hands back copies of what was picked. ListDialog fills its list on
 * opening and collects the selected entries on OK; LibraryDialog builds on it with a second list
 * that switches between models, and ChipDialog accepts typed text too. The dialogs keep references
 * to the caller's lists, which works because each dialog lives no longer than the call that shows
 * it.
 */
#include "build/linkfile/list_dialogs.h"

#include <algorithm>

#include "build/linkfile/link_dialog.h"
#include "frame/message_boxes.h"
#include "resources/link_file.h"

namespace vurl {
namespace {

class ListDialog : public LinkDialog {
public:
    ListDialog(const char* resource, int listId, const StringList& entries)
        : LinkDialog(resource), listId_(listId), entries_(entries) {}

    // OK with nothing selected gives the same empty list as Cancel, so a caller cannot tell them
    // apart.
    StringList Run() { return RunModal() ? chosen_ : StringList{}; }

protected:
    void OnInit() override { List(listId_).SetEntries(entries_); }

    bool OnOk() override {
        // The entries are read from the control and not from entries_, which a derived dialog may
        // have replaced on the screen. LibraryDialog relies on this after a change of model.
        for (const int index : List(listId_).SelectedIndexes()) chosen_.push_back(List(listId_).Entry(index));
        return true;
    }

private:
    int listId_;
    const StringList& entries_;
    StringList chosen_;
};

class LibraryDialog : public ListDialog {
public:
    // The list starts with the lines of the first model, which agrees with the Select(0) in
    // OnInit. front() is read at once, so an empty vector must not get here.
    explicit LibraryDialog(const std::vector<LibraryModel>& models)
        : ListDialog(models.size() > 1 ? "LMODSELECT" : "LIBSELECT", IDC_LIB_LIST, models.front().lines),
          models_(models) {}

private:
    void OnInit() override {
        ListDialog::OnInit();
        // A single model uses the "LIBSELECT" resource and needs no choice, so the model list is
        // not touched.
        if (models_.size() == 1) return;
        for (const LibraryModel& model : models_) List(IDC_LIB_MODEL).Add(model.name);
        List(IDC_LIB_MODEL).Select(0);
    }

    void OnCommand(int id, int notification) override {
        if (id != IDC_LIB_MODEL || notification != CBN_SELCHANGE) return;
        // The position in the model list is the index into models_, so the names must stay in the
        // order in which OnInit adds them.
        if (const auto model = List(id).Selection()) List(IDC_LIB_LIST).SetEntries(models_[*model].lines);
    }

    bool OnOk() override {
        // Unlike the base class, this refuses an empty selection.
        if (!List(IDC_LIB_LIST).SelectedIndexes().empty()) return ListDialog::OnOk();
        VurlError("No Selected Libraries");
        return false;
    }

    const std::vector<LibraryModel>& models_;
};

// Ignores case and outer blanks on both sides; the first match wins. The result is a position in
// the entries given, which serves as a list index when they come from that list.
std::optional<int> TrimmedMatch(const StringList& entries, std::string_view text) {
    const auto match = std::ranges::find_if(
        entries, [&](const std::string& entry) { return EqualsIgnoringCase(Trim(entry), Trim(text)); });
    if (match == entries.end()) return std::nullopt;
    return static_cast<int>(match - entries.begin());
}

class ChipDialog : public LinkDialog {
public:
    explicit ChipDialog(const StringList& chips) : LinkDialog("CHIPSEL"), chips_(chips) {}

    std::optional<std::string> Run() { return RunModal() ? chosen_ : std::nullopt; }

private:
    void OnInit() override { List(IDC_CHIP_LIST).SetEntries(chips_); }

    // A name may be typed as well as picked. A picked one may have blanks inside its brackets, which
    // belong to it; typed blanks around a name do not count.
    bool OnOk() override {
        const ListControl list = List(IDC_CHIP_LIST);
        const std::string typed = list.Text();
        // The text is looked up unchanged first, and trimmed only if that fails. What is kept is
        // the list's entry, not the typed text: " abc " picks "ABC" and returns it in that
        // spelling.
        auto index = list.Find(typed);
        if (!index) index = TrimmedMatch(list.Entries(), typed);
        if (index) chosen_ = list.Entry(*index);
        if (!chosen_) VurlError("No Selected Chip");
        return chosen_.has_value();
    }

    const StringList& chips_;
    std::optional<std::string> chosen_;
};

}  // namespace

void ShowGroupObjects(const StringList& objects) {
    ListDialog{"GROUPSHOW", IDC_LKF_LIST, objects}.RunModal();
}

StringList SelectProjectFilesDialog(const StringList& objects) {
    return ListDialog{"LKFSELECT", IDC_LKF_LIST, objects}.Run();
}

StringList SelectGroupsDialog(const StringList& groups) {
    return ListDialog{"LKFGSELECT", IDC_LKF_LIST, groups}.Run();
}

StringList ChooseLibraries(const std::vector<LibraryModel>& models) {
    return LibraryDialog{models}.Run();
}

std::optional<std::string> ChooseChip(const StringList& chips) {
    return ChipDialog{chips}.Run();
}

}  // namespace vurl
