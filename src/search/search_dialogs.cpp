/*
 * Runs the three modal dialogs that ask what to search for. Each works on the caller's request by
 * reference: OnInit shows it in the controls, and OnOk checks the controls and stores them back,
 * returning false after a complaint. SearchDialog holds the steps they share, among them the box
 * for ignoring case, which is offered only while the string is plain. Search strings are compiled
 * here just to test them; the request carries the text, not the compiled pattern.
 */
#include "search/search_dialogs.h"

#include <algorithm>
#include <ranges>

#include "base/win/drawing.h"
#include "base/win/files.h"
#include "frame/dialog.h"
#include "frame/directory_dialogs.h"
#include "frame/message_boxes.h"
#include "project/model/current_project.h"
#include "resources/search.h"

namespace vurl {
namespace {

constexpr std::string_view kUsualFilePatterns[] = {"*.h", "*.c", "*.s", "*.ls", "*.la", "*.lkf"};
constexpr int kLongestProjectSearch = 1022;
constexpr int kLongestGrepString = 258;
constexpr int kLongestFilePattern = 257;

// What the three have in common: their frames, and the controls for a string and for a directory.
class SearchDialog : public Dialog {
protected:
    using Dialog::Dialog;

    void ShowText(int id, const TextRequest& request) const {
        Item(IDC_SEARCH_IGNORE_CASE).Check(request.ignoreCase);
        Item(id).SetText(request.text);
        // Comes after SetText, because it reads the string back from the control.
        OfferIgnoreCase(id);
    }

    // Typing "main" shows the box and "main*" hides it. A hidden box keeps its check mark and OnOk
    // still reads it, which does not matter, since PatternCompile ignores the flag for a pattern.
    void OfferIgnoreCase(int textId) const {
        Item(IDC_SEARCH_IGNORE_CASE).Show(!IsPattern(Item(textId).Text()));
    }

    void ShowDirectory(const DirectoryRequest& request) const {
        // The project's directory is only shown here; the request stays empty until OnOk reads the
        // control.
        Item(IDC_SEARCH_DIRECTORY)
            .SetText(request.directory.empty() ? CurrentProject().directory : request.directory);
        Item(IDC_SEARCH_SUBDIRECTORIES).Check(request.withSubdirectories);
    }

    // Starts from the directory in the request, not from what has been typed since. With none
    // there, the current directory goes into the control first, and stays if the user chooses
    // nothing.
    void BrowseGrepDirectory(const DirectoryRequest& request) const {
        const std::string start = request.directory.empty() ? CurrentDirectory() : request.directory;
        if (request.directory.empty()) Item(IDC_SEARCH_DIRECTORY).SetText(start);
        const auto chosen = BrowseForDirectory(Handle(), start, "Select Directory for Grep");
        if (chosen) Item(IDC_SEARCH_DIRECTORY).SetText(*chosen);
    }

    // An empty control is complained of, and leaves the text as it was.
    bool ReadRequired(int id, std::string_view complaint, std::string& text) const {
        const std::string typed = Item(id).Text();
        if (typed.empty()) {
            VurlError(complaint);
            return false;
        }
        text = typed;
        return true;
    }

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM) override {
        if (message != WM_PAINT) return std::nullopt;
        PaintNestedFrames(Handle(), Relief::Sunken);
        return 0;
    }
};

class ProjectSearchDialog final : public SearchDialog {
public:
    explicit ProjectSearchDialog(ProjectSearchRequest& request)
        : SearchDialog("VURLFINDSRC", IDC_FINDSRC_OK, IDC_FINDSRC_CANCEL), request_(request) {}

private:
    void OnInit() override {
        Item(IDC_FINDSRC_STRING).LimitText(kLongestProjectSearch);
        ShowText(IDC_FINDSRC_STRING, request_);
        Item(IDC_FINDSRC_INCLUDES).Check(request_.withIncludes);
    }

    void OnCommand(int id, int /*notification*/) override {
        if (id == IDC_FINDSRC_STRING) OfferIgnoreCase(id);
    }

    bool OnOk() override {
        std::string text;
        // The text waits in a local until it has compiled, so a bad string leaves the request as
        // it was.
        if (!ReadRequired(IDC_FINDSRC_STRING, "Empty String", text) || !CompileOrComplain(text)) return false;
        request_.text = text;
        request_.ignoreCase = Item(IDC_SEARCH_IGNORE_CASE).IsChecked();
        request_.withIncludes = Item(IDC_FINDSRC_INCLUDES).IsChecked();
        return true;
    }

    // The caller's own object, which must outlive the dialog.
    ProjectSearchRequest& request_;
};

class GrepDialog final : public SearchDialog {
public:
    explicit GrepDialog(GrepRequest& request)
        : SearchDialog("VURLFILEGREP", IDC_SEARCH_OK, IDC_SEARCH_CANCEL), request_(request) {}

private:
    ListControl Patterns() const { return List(IDC_GREP_PATTERNS); }

    void OnInit() override {
        Item(IDC_GREP_STRING).LimitText(kLongestGrepString);
        Item(IDC_SEARCH_FILE_PATTERN).LimitText(kLongestFilePattern);
        ShowText(IDC_GREP_STRING, request_);
        ShowDirectory(request_);
        Item(IDC_GREP_ADD).Enable(false);
        Item(IDC_GREP_REMOVE).Enable(false);
        for (const std::string_view pattern : kUsualFilePatterns) {
            // The index comes from Add, so the selection lands on the right entry wherever the
            // list has put it. Patterns that the request already names start out selected.
            Patterns().SetSelected(Patterns().Add(pattern),
                                   std::ranges::count(request_.filePatterns, pattern) > 0);
        }
    }

    void OnCommand(int id, int notification) override {
        if (id == IDC_GREP_STRING) OfferIgnoreCase(id);
        if (id == IDC_SEARCH_BROWSE) BrowseGrepDirectory(request_);
        if (id == IDC_SEARCH_FILE_PATTERN && notification == EN_UPDATE) Item(IDC_GREP_ADD).Enable(true);
        if (id == IDC_GREP_PATTERNS && notification == LBN_SELCHANGE) Item(IDC_GREP_REMOVE).Enable(true);
        if (id == IDC_GREP_ADD) AddPattern();
        if (id == IDC_GREP_REMOVE) RemoveSelectedPatterns();
    }

    void AddPattern() const {
        const Control field = Item(IDC_SEARCH_FILE_PATTERN);
        // The button stays enabled once the field has changed, even if it is emptied again, so an
        // empty field has to be caught here.
        if (field.Text().empty()) return;
        Patterns().Add(field.Text());
        field.SetText("");
    }

    void RemoveSelectedPatterns() const {
        const std::vector<int> selected = Patterns().SelectedIndexes();
        // Removing an entry moves those after it up by one. With 1 and 3 selected, taking out 1
        // first would turn 3 into 2, so the highest index goes first; this relies on the indexes
        // being in ascending order.
        for (const int index : selected | std::views::reverse) Patterns().Remove(index);
        // The selected entries are gone, so the button waits for the next change of selection.
        Item(IDC_GREP_REMOVE).Enable(false);
    }

    bool OnOk() override {
        // The checks stop at the first that fails, so the user gets one complaint at a time.
        // ReadRequired writes straight into the request, so a field that passed is stored even
        // when a later one is refused.
        if (!ReadRequired(IDC_SEARCH_DIRECTORY, "No Directory", request_.directory) ||
            !ReadRequired(IDC_GREP_STRING, "Empty String", request_.text) ||
            !CompileOrComplain(request_.text)) {
            return false;
        }
        const std::vector<int> selected = Patterns().SelectedIndexes();
        if (selected.empty()) {
            VurlError("No Selected File Patterns");
            return false;
        }
        // Cleared only once something is known to be selected, so a refusal above keeps the
        // earlier patterns.
        request_.filePatterns.clear();
        for (const int index : selected) request_.filePatterns.push_back(Patterns().Entry(index));
        request_.withSubdirectories = Item(IDC_SEARCH_SUBDIRECTORIES).IsChecked();
        request_.ignoreCase = Item(IDC_SEARCH_IGNORE_CASE).IsChecked();
        return true;
    }

    GrepRequest& request_;
};

class FileFindDialog final : public SearchDialog {
public:
    explicit FileFindDialog(FileFindRequest& request)
        : SearchDialog("VURLFILEFIND", IDC_SEARCH_OK, IDC_SEARCH_CANCEL), request_(request) {}

private:
    void OnInit() override {
        Item(IDC_SEARCH_FILE_PATTERN).SetText(request_.filePattern);
        ShowDirectory(request_);
    }

    void OnCommand(int id, int /*notification*/) override {
        if (id == IDC_SEARCH_BROWSE) BrowseGrepDirectory(request_);
    }

    bool OnOk() override {
        // This is a pattern for file names, not a search string, so it is not put through
        // CompileOrComplain.
        if (!ReadRequired(IDC_SEARCH_FILE_PATTERN, "Empty Pattern", request_.filePattern) ||
            !ReadRequired(IDC_SEARCH_DIRECTORY, "No Directory", request_.directory)) {
            return false;
        }
        request_.withSubdirectories = Item(IDC_SEARCH_SUBDIRECTORIES).IsChecked();
        return true;
    }

    FileFindRequest& request_;
};

}  // namespace

bool AskProjectSearch(ProjectSearchRequest& request) {
    return ProjectSearchDialog{request}.RunModal();
}

bool AskGrep(GrepRequest& request) {
    return GrepDialog{request}.RunModal();
}

bool AskFileFind(FileFindRequest& request) {
    return FileFindDialog{request}.RunModal();
}

// A plain string always compiles, so the complaint is for patterns alone: one with an unpaired
// group, such as "\(a", or one that is too long. The flag has no part in whether it succeeds,
// which is why the dialogs can leave it out when they test a string.
std::optional<SearchPattern> CompileOrComplain(std::string_view text, bool ignoreCase) {
    auto pattern = PatternCompile(text, ignoreCase);
    if (!pattern) VurlMultError("Bad Search String: ", text);
    return pattern;
}

}  // namespace vurl
