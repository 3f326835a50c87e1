#include "project/browser/list_dialogs.h"

#include "frame/dialog.h"
#include "frame/message_boxes.h"
#include "project/browser/tool_view.h"
#include "project/file_status.h"
#include "resources/list_dialogs.h"

namespace vurl {
namespace {

constexpr int kLongestEntry = 127;
constexpr std::string_view kSeparator = ";";

// Makes an entry of a typed text; nothing when the user has been told that it cannot be one.
using EntryMaker = std::optional<std::string> (*)(std::string_view typed);

std::optional<std::string> ExtensionEntry(std::string_view typed) {
    if (typed == "*" || typed == ".*") {
        VurlError("Illegal Extension *");
        return std::nullopt;
    }
    return CatStrings(typed.starts_with('.') ? "" : ".", typed);
}

std::optional<std::string> FilterEntry(std::string_view typed) {
    return std::string{typed};
}

class ListDialog final : public Dialog {
public:
    ListDialog(const char* resource, std::string& list, EntryMaker makeEntry)
        : Dialog(resource), list_(list), makeEntry_(makeEntry) {}

private:
    ListControl Entries() const { return List(IDC_LIST_ENTRIES); }

    void OnInit() override {
        Item(IDC_LIST_TYPED).LimitText(kLongestEntry);
        for (const std::string_view entry : Split(list_, kSeparator)) {
            if (!entry.empty()) Entries().Add(entry);
        }
        Item(IDC_LIST_ADD).Enable(false);
        Item(IDC_LIST_REMOVE).Enable(false);
    }

    // Remove follows the list's own selection notices, so it stays as it is when an entry goes.
    void OnCommand(int id, int notification) override {
        switch (id) {
            case IDC_LIST_TYPED:
                if (notification == EN_CHANGE)
                    Item(IDC_LIST_ADD).Enable(!Item(IDC_LIST_TYPED).Text().empty());
                break;
            case IDC_LIST_ENTRIES:
                if (notification == LBN_SELCHANGE || notification == LBN_SELCANCEL)
                    Item(IDC_LIST_REMOVE).Enable(notification == LBN_SELCHANGE);
                break;
            case IDC_LIST_ADD: AddTyped(); break;
            case IDC_LIST_REMOVE:
                if (const std::optional<int> selection = Entries().Selection()) Entries().Remove(*selection);
                break;
            case IDC_LIST_CLEAR: Entries().Clear(); break;
            default: break;
        }
    }

    // A typed separator would part the entry once the list is stored, so it does so here.
    void AddTyped() const {
        const std::string text = Item(IDC_LIST_TYPED).Text();
        for (const std::string_view typed : Split(text, kSeparator)) {
            if (typed.empty()) continue;
            if (const std::optional<std::string> entry = makeEntry_(typed)) Entries().Add(*entry);
        }
    }

    bool OnOk() override {
        list_ = Join(Entries().Entries(), kSeparator);
        SetProjectModified();
        return true;
    }

    std::string& list_;
    EntryMaker makeEntry_;
};

}  // namespace

void EditToolExtensions(ToolDefinition& tool) {
    if (ListDialog{"EXTSEL", tool.extensions, ExtensionEntry}.RunModal()) RefreshToolExtensions(tool);
}

bool EditFilters(std::string& filters) {
    return ListDialog{"FILTER", filters, FilterEntry}.RunModal();
}

}  // namespace vurl
