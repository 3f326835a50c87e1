#pragma once

#include <windows.h>

#include <optional>

#include "base/win/controls.h"
#include "frame/main_window.h"

namespace vurl {

// A dialog resource with its state. A dialog derives from it, fills its controls in OnInit, and
// reads them in OnOk.
class Dialog {
public:
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    virtual ~Dialog();

    // True when it was closed with OK.
    bool RunModal(HWND owner = MainWindow());
    // Shows it modeless, until this object is destroyed.
    void Open(HWND owner = MainWindow());

    HWND Handle() const { return window_; }
    Control Item(int id) const { return Control{GetDlgItem(window_, id)}; }
    ListControl List(int id) const { return ListControl{GetDlgItem(window_, id)}; }

protected:
    // IDOK and IDCANCEL, which Enter and Escape send, act as these two buttons too.
    explicit Dialog(const char* resource, int okId = IDOK, int cancelId = IDCANCEL)
        : resource_(resource), okId_(okId), cancelId_(cancelId) {}

    // What the controls report while this runs does not reach OnCommand.
    virtual void OnInit() {}
    // False keeps the dialog open.
    virtual bool OnOk() { return true; }
    virtual void OnCancel() { End(false); }
    virtual void OnCommand(int /*id*/, int /*notification*/) {}
    // Sees every message first. A result means that the message is dealt with.
    virtual std::optional<LRESULT> OnMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

    void End(bool accepted);
    const char* Resource() const { return resource_; }

    // For the procedure of a window that someone else creates from the resource.
    static INT_PTR Dispatch(Dialog* starting, HWND window, UINT message, WPARAM wParam,
                            LPARAM lParam) noexcept;

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    INT_PTR Route(UINT message, WPARAM wParam, LPARAM lParam);
    void RouteCommand(int id, int notification);

    const char* resource_;
    int okId_;
    int cancelId_;
    HWND window_ = nullptr;
    bool modal_ = false;
    bool filled_ = false;
};

}  // namespace vurl
