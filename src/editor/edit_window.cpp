#include "editor/edit_window.h"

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

// Scintilla enters the control character of a Ctrl key that it has no command for: Ctrl+M a lone CR,
// Ctrl+W 0x17. It drops that character once the key press ran a command, so every such key gets the
// empty one. Its own commands stay, and so does Ctrl+I, which is a tab; the accelerators never reach
// it. Keys are as Scintilla names them: '[', '\\', ']', '/' and '`' stand for their keys.
void IgnoreUnboundControlKeys(ScintillaControl control) {
    constexpr std::string_view kKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789[\\]/`";
    constexpr int kMoreKeys[] = {VK_RETURN,    VK_SPACE,      VK_OEM_1, VK_OEM_PLUS, VK_OEM_COMMA,
                                 VK_OEM_MINUS, VK_OEM_PERIOD, VK_OEM_7, VK_OEM_8,    VK_OEM_102};
    // Scintilla's own, for Ctrl and for Ctrl+Shift.
    constexpr std::string_view kCommands = "ACDLTUVXYZ[\\]/";
    constexpr std::string_view kShiftCommands = "LTUZ[\\]/";
    const auto ignore = [control](int key, int modifiers, std::string_view commands) {
        const bool hasCommand = key < 0x80 && commands.find(static_cast<char>(key)) != std::string_view::npos;
        if (!hasCommand) control.Send(SCI_ASSIGNCMDKEY, MAKELONG(key, modifiers), SCI_NULL);
    };
    const auto ignoreBoth = [&](int key) {
        if (key != 'I') ignore(key, SCMOD_CTRL, kCommands);
        ignore(key, SCMOD_CTRL | SCMOD_SHIFT, kShiftCommands);
    };
    for (const char key : kKeys) ignoreBoth(key);
    for (const int key : kMoreKeys) ignoreBoth(key);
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
