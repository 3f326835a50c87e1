#include "editor/edit_window.h"

#include <shellapi.h>

#include <algorithm>
#include <memory>

#include "base/win/guard.h"
#include "base/win/window.h"
#include "editor/edit_closing.h"
#include "editor/edit_commands.h"
#include "editor/edit_tabs.h"
#include "editor/editor_style.h"
#include "editor/notifications.h"
#include "frame/images.h"
#include "frame/window_classes.h"
#include "resources/editor.h"

namespace vurl {
namespace {

struct EditClass {
    FileType type;
    const char* name;
    Icon icon;
    int tabImage;
};

constexpr EditClass kEditClasses[] = {
    {FileType::C, "CWIN", Icon::CFile, 0},
    {FileType::Assembler, "SWIN", Icon::AsmFile, 1},
    {FileType::Listing, "LSWIN", Icon::ListingFile, 5},
    {FileType::Header, "HWIN", Icon::HeaderFile, 2},
    {FileType::Other, "XEDITWIN", Icon::OtherFile, 3},
    {FileType::LinkFile, "LNKWIN", Icon::LinkFile, 4},
};

const EditClass& ClassOf(FileType type) {
    return *std::ranges::find(kEditClasses, EditWindowType(type), &EditClass::type);
}

void OnHotspotClick(EditRecord& edit, Position position) {
    // The '+' is part of the hot spot, but not of the word.
    const TextRange word = edit.control.WordAt(position + (edit.control.CharAt(position) == '+'));
    onLkfHotspotClick(edit, edit.control.Text(word), word.end);
}

LRESULT EditWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* edit = reinterpret_cast<EditRecord*>(GetWindowLongPtrA(window, 0));
    if (!edit) return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
        case WM_CONTEXTMENU: ShowEditContextMenu(*edit, MousePoint(lParam)); return 0;
        case WM_COMMAND:
            if (wParam == HotspotClickCommand) OnHotspotClick(*edit, lParam);
            return 0;
        case WM_NOTIFY:
            OnControlNotification(*edit, *reinterpret_cast<const SCNotification*>(lParam));
            return 0;
        case kChangeRefusedMessage: OnChangeRefused(window); return 0;
        case WM_SIZE: PlaceWindow(edit->control.Handle(), ClientRect(window)); return 0;
        case WM_SETFOCUS: SetFocus(edit->control.Handle()); return 0;
        case WM_CLOSE: CloseOnRequest(*edit); return 0;
        case WM_DESTROY:
            SetWindowLongPtrA(window, 0, 0);
            RemoveEditTab(*std::unique_ptr<EditRecord>{edit});
            return 0;
        default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

// Scintilla would enter these keys into the text as control characters.
void IgnoreUnboundControlKeys(ScintillaControl control) {
    const auto ignore = [control](std::string_view keys, int modifiers) {
        for (const char key : keys) control.Send(SCI_ASSIGNCMDKEY, MAKELONG(key, modifiers), SCI_NULL);
    };
    ignore("EQ", SCMOD_CTRL);
    ignore("ABCDEFGHIMNOPQRSVWXYZ", SCMOD_CTRL | SCMOD_SHIFT);
}

}  // namespace

bool RegisterEditClasses() {
    return std::ranges::all_of(kEditClasses, [](const EditClass& editClass) {
        return RegisterWindowClass({.style = CS_DBLCLKS,
                                    .lpfnWndProc = Guarded<EditWndProc>,
                                    .cbWndExtra = sizeof(EditRecord*),
                                    .hIcon = AppIcon(editClass.icon),
                                    .hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                                    .lpszClassName = editClass.name});
    });
}

EditRecord* CreateEditWindow(std::string_view title, FileType type, bool readOnly) {
    const EditClass& editClass = ClassOf(type);
    const HWND window = CreateChildWindow(
        EditTabControl(),
        {.className = editClass.name, .style = WS_CLIPCHILDREN, .exStyle = WS_EX_CLIENTEDGE});
    if (!window) return nullptr;
    const ScintillaControl control{CreateChildWindow(
        window, {.className = kScintillaClass, .style = WS_VISIBLE | WS_BORDER | WS_TABSTOP})};
    if (!control.Handle()) {
        DestroyWindow(window);
        return nullptr;
    }

    auto* edit = new EditRecord{.type = type,
                                .readOnly = readOnly,
                                .window = window,
                                .control = control,
                                .title = std::string{title}};
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(edit));
    DragAcceptFiles(window, type == FileType::LinkFile);
    control.Send(SCI_SETMODEVENTMASK, SC_MOD_DELETETEXT);
    IgnoreUnboundControlKeys(control);
    ConfigureEditor(control, type);
    AddEditTab(*edit, editClass.tabImage);
    SetActiveEdit(*edit);
    return edit;
}

void DestroyEditWindow(EditRecord& edit) {
    DestroyWindow(edit.window);
}

}  // namespace vurl
