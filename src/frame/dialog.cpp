#include "frame/dialog.h"

#include <windowsx.h>

#include "base/win/guard.h"
#include "frame/host.h"

namespace vurl {

Dialog::~Dialog() {
    if (!window_) return;
    SetWindowLongPtrA(window_, DWLP_USER, 0);
    DestroyWindow(window_);
}

bool Dialog::RunModal(HWND owner) {
    modal_ = true;
    return DialogBoxParamA(AppInstance(), resource_, owner, Procedure, reinterpret_cast<LPARAM>(this)) > 0;
}

void Dialog::Open(HWND owner) {
    if (!CreateDialogParamA(AppInstance(), resource_, owner, Procedure, reinterpret_cast<LPARAM>(this)))
        return;
    ShowWindow(window_, SW_SHOW);
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void Dialog::End(bool accepted) {
    if (modal_) EndDialog(window_, accepted);
}

INT_PTR CALLBACK Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    return Dispatch(message == WM_INITDIALOG ? reinterpret_cast<Dialog*>(lParam) : nullptr, window, message,
                    wParam, lParam);
}

INT_PTR Dialog::Dispatch(Dialog* starting, HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (starting) {
        starting->window_ = window;
        SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(starting));
    }
    auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
    if (!dialog) return FALSE;
    const INT_PTR result = Guard([=] { return dialog->Route(message, wParam, lParam); });
    if (message == WM_NCDESTROY) dialog->window_ = nullptr;
    return result;
}

INT_PTR Dialog::Route(UINT message, WPARAM wParam, LPARAM lParam) {
    if (const auto result = OnMessage(message, wParam, lParam))
        return SetDlgMsgResult(window_, message, *result);

    if (message == WM_INITDIALOG) {
        filled_ = false;
        OnInit();
        filled_ = true;
        return TRUE;
    }
    if (message == WM_COMMAND && filled_) {
        RouteCommand(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

void Dialog::RouteCommand(int id, int notification) {
    const bool clicked = notification == BN_CLICKED;
    if (clicked && (id == okId_ || id == IDOK)) {
        if (OnOk()) End(true);
    } else if (clicked && (id == cancelId_ || id == IDCANCEL)) {
        OnCancel();
    } else {
        OnCommand(id, notification);
    }
}

}  // namespace vurl
