#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_filter.h"
#include "base/text.h"
#include "frame/dialog.h"

namespace vurl {

// A text that is set only while its check box is checked.
struct OptionalField {
    int checkId;
    int editId;
    std::string_view complaint;  // about a checked box with an empty edit; none only shows the place
    bool mayBeEmpty = false;     // a checked box with an empty edit then stores nothing, unasked
    bool grayedWithBox = true;   // the edit as well as anything else that follows the box
};

// A dialog on some of the project's settings. OnInit binds controls to values, which shows them. No
// value is written until OK has passed every check, so Cancel and a refused OK change nothing.
class SettingsDialog : public Dialog {
public:
    // True after OK, which also marks the project modified.
    bool Edit(HWND owner = MainWindow());

protected:
    using Action = std::function<void()>;

    // The longest text that is typed in as an item or as a line of options.
    static constexpr int kLongestText = 1021;

    explicit SettingsDialog(const char* resource);

    void On(int id, int notification, Action action);
    // Runs when OK has been accepted, in the order of these calls.
    void OnStore(Action action);
    // Passes on the state of a check box, now and after every click.
    void Follow(int checkId, const std::function<void(bool)>& apply);
    // Enables the edit with its box, and has OK insist on a text while that is checked, as the field says.
    void RequireText(const OptionalField& field);

    void BindFlag(int checkId, bool& value);
    void BindText(int editId, std::string& value);
    void BindOptionalText(const OptionalField& field, std::string& value);
    // With a button that browses for the file.
    void BindFile(const OptionalField& field, int findId, std::string& path,
                  const FileFilters& filters = {AllFilesFilter()});
    // With the usual ids.
    void BindOutputFile(std::string& path, std::string_view complaint);
    // Puts the chosen file into the edit, as the project names its files.
    void BrowseToolOutputFile(int editId, const FileFilters& filters) const;

    // The button removes the selected entry, and is enabled while there is one.
    void BindList(int listId, int removeId, StringList& entries);
    // The button adds NewItem, and is enabled by typing in the item edit.
    void AddTypedItems(int addId, int listId);
    virtual std::string NewItem() const;
    // Refuses an empty item silently, and with a message one that is there already.
    void AddItem(int listId, std::string_view item) const;

    // Shrinks the window to that size, and lets the Advanced button switch between the two. It
    // comes last in OnInit.
    void FoldAdvanced(SIZE folded);

    bool OnOk() override;
    void OnCommand(int id, int notification) override;

private:
    struct Handler {
        int id;
        int notification;
        Action action;
    };

    void Fold(SIZE size);
    void Unfold(SIZE size);

    std::vector<Handler> handlers_;
    std::vector<OptionalField> required_;
    std::vector<Action> stores_;
    std::vector<HWND> foldedAway_;
};

}  // namespace vurl
