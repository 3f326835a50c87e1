/*
 * Shows a modal list of the kinds of file that can be begun and returns the type and title of the
 * chosen one. One table supplies the labels and the answers, and its index also serves as list
 * item, icon number and remembered choice. The list's notifications keep that choice up to date,
 * so it can still be read once the dialog object is gone.
 */
#include "editor/file_type_dialog.h"

#include "base/win/window.h"
#include "frame/dialog.h"
#include "frame/images.h"
#include "resources/editor.h"

namespace vurl {
namespace {

struct Entry {
    const char* label;
    NewFileChoice choice;
};

// The order must match the icons in icons_: entry 2, the header file, shows image 2. A new entry
// needs its icon at the same place.
constexpr Entry kEntries[] = {
    {"C Source File", {FileType::C, "New C Source File"}},
    {"Assembler Source File", {FileType::Assembler, "New Assembler File"}},
    {"Header File (.h)", {FileType::Header, "New header File (.h)"}},
    {"Link file (.lkf)", {FileType::LinkFile, "New File (.lkf)"}},
    {"Undefined file type", {FileType::Other, "New File"}},
};

// Outlives the dialog, and is written whenever an item becomes selected, not when the dialog
// closes.
int chosenEntry = 0;

class FileTypeDialog final : public Dialog {
public:
    FileTypeDialog() : Dialog("FILETYPE") {}

private:
    void OnInit() override {
        const HWND list = Item(IDC_FILE_TYPES).Handle();
        ListView_SetImageList(list, icons_.get(), LVSIL_SMALL);
        for (int index = 0; index < std::ssize(kEntries); ++index) {
            // The structure wants a writable pointer because it also serves for reading text back;
            // inserting only reads the label.
            const LVITEMA item{.mask = LVIF_TEXT | LVIF_IMAGE,
                               .iItem = index,
                               .pszText = const_cast<char*>(kEntries[index].label),
                               .iImage = index};
            SendPointer(list, LVM_INSERTITEMA, 0, &item);
        }
        // Serves both as the new state and as the mask of the bits to change.
        constexpr UINT kChosen = LVIS_SELECTED | LVIS_FOCUSED;
        ListView_SetItemState(list, chosenEntry, kChosen, kChosen);
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_NOTIFY || wParam != IDC_FILE_TYPES) return std::nullopt;
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        // Moving from item 0 to item 2 also reports that item 0 lost its selection. Only the gain
        // counts, so the last choice stands while nothing is selected.
        if (change->hdr.code == LVN_ITEMCHANGED && change->iItem >= 0 && change->uNewState & LVIS_SELECTED) {
            chosenEntry = change->iItem;
        }
        if (change->hdr.code == NM_DBLCLK) End(true);
        return std::nullopt;
    }

    UniqueImageList icons_ =
        MakeIconList(GetSystemMetrics(SM_CXSMICON),
                     {Icon::CFile, Icon::AsmFile, Icon::HeaderFile, Icon::LinkFile, Icon::OtherFile});
};

}  // namespace

std::optional<NewFileChoice> ChooseFileType() {
    if (!FileTypeDialog{}.RunModal()) return std::nullopt;
    return kEntries[chosenEntry].choice;
}

}  // namespace vurl
