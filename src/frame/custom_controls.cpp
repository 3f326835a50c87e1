#include "frame/custom_controls.h"

#include <windows.h>

#include <string>

#include "base/numbers.h"
#include "base/text.h"
#include "base/win/controls.h"
#include "base/win/drawing.h"
#include "base/win/guard.h"
#include "base/win/window.h"
#include "frame/message_boxes.h"
#include "frame/window_classes.h"

namespace vurl {
namespace {

WNDPROC buttonProcedure;
WNDPROC editProcedure;
WNDPROC listBoxProcedure;

constexpr int kFrameInset = 4;
constexpr int kTitleTop = 3;
constexpr int kTitlePadding = 2;
constexpr int kGapBelowTitle = 5;

void PaintGroup3d(HWND group) {
    const PaintDc dc{group};
    const auto font = reinterpret_cast<HFONT>(SendMessageA(group, WM_GETFONT, 0, 0));
    const auto selected = Select(dc, font);
    const RECT client = ClientRect(group);
    // A frame lies outside its rectangle, and two pixels beyond its right and bottom edges.
    Draw3DFrame(dc, {1, 1, client.right - 2, client.bottom - 2}, Relief::Raised);

    RECT inner{kFrameInset, kFrameInset, client.right - kFrameInset - 1, client.bottom - kFrameInset - 1};
    if (const std::string title = WindowText(group); !title.empty()) {
        RECT band{inner.left, kTitleTop, inner.right, kTitleTop + FontMetrics(font).tmHeight + kTitlePadding};
        Draw3DFrame(dc, band, Relief::Sunken);
        inner.top = band.bottom + kGapBelowTitle;
        SendPointer(GetParent(group), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(HDC{dc}), group);
        DrawTextA(dc, title.c_str(), -1, &band, DT_CENTER | DT_SINGLELINE);
    }
    Draw3DFrame(dc, inner, Relief::Sunken);
}

LRESULT Group3dWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: PaintGroup3d(window); return 1;
        // The button would answer by drawing its own frame over ours.
        case WM_UPDATEUISTATE: return DefWindowProcA(window, message, wParam, lParam);
        default: return CallWindowProcA(buttonProcedure, window, message, wParam, lParam);
    }
}

template <bool (*Accepts)(char)>
LRESULT FilteredEditWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto c = static_cast<char>(wParam);
    const bool isControl = c != ' ' && IsBlankOrControl(c);
    if (message == WM_CHAR && !isControl && !Accepts(c)) {
        VurlBeep();
        return 1;
    }
    return CallWindowProcA(editProcedure, window, message, wParam, lParam);
}

bool MayChangeText(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_KEYDOWN: return wParam == VK_DELETE;
        case WM_CHAR:
        case WM_CUT:
        case WM_PASTE:
        case WM_CLEAR:
        case WM_UNDO:
        case EM_UNDO: return true;
        default: return false;
    }
}

LRESULT OptEditWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallWindowProcA(editProcedure, window, message, wParam, lParam);
    if (MayChangeText(message, wParam)) SendPointer(GetParent(window), WM_COMMAND, OptEditChanged, window);
    // One that wraps its text leaves Enter and Escape to the dialog all the same.
    return message == WM_GETDLGCODE ? result & ~DLGC_WANTALLKEYS : result;
}

// Every click on a row is a new selection, even of the row that was selected. Not when a button is
// released: the list box reports the selection only then, and a cleared one would undo the click.
LRESULT SelectBoxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool released = message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
    if (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK && !released) {
        ListControl{window}.Select(std::nullopt);
    }
    return CallWindowProcA(listBoxProcedure, window, message, wParam, lParam);
}

bool Register(WNDPROC& systemProcedure, const char* systemClass, const char* name, WNDPROC procedure) {
    systemProcedure = RegisterSuperclass(systemClass, name, procedure);
    return systemProcedure != nullptr;
}

}  // namespace

bool RegisterGroup3dClass() {
    return Register(buttonProcedure, "BUTTON", "GROUP3D", Guarded<Group3dWndProc>);
}

bool RegisterHexEditClass() {
    return Register(editProcedure, "EDIT", "HEXEDIT", Guarded<FilteredEditWndProc<IsHexDigitOrX>>);
}

bool RegisterNumEditClass() {
    return Register(editProcedure, "EDIT", "NUMEDIT", Guarded<FilteredEditWndProc<IsDigit>>);
}

bool RegisterOptEditClass() {
    return Register(editProcedure, "EDIT", "OPTEDIT", Guarded<OptEditWndProc>);
}

bool RegisterSelectBoxClass() {
    return Register(listBoxProcedure, "LISTBOX", "SELECTBOX", Guarded<SelectBoxWndProc>);
}

}  // namespace vurl
