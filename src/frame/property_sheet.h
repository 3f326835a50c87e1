#pragma once

#include <windows.h>

#include <prsht.h>

#include <string>
#include <vector>

#include "frame/dialog.h"

namespace vurl {

// A page of a property sheet. Its window is made when the page is first shown.
class PropertyPage : public Dialog {
public:
    PROPSHEETPAGEA Describe();

protected:
    PropertyPage(const char* resource, const char* title, HICON icon = nullptr)
        : Dialog(resource), title_(title), icon_(icon) {}

    // Each time the page comes to the front, the first time after OnInit.
    virtual void OnSetActive() {}
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static INT_PTR CALLBACK PageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    const char* title_;
    HICON icon_;
};

// A page that only shows things: its sheet offers Close in place of OK and Cancel.
class InformationPage : public PropertyPage {
protected:
    using PropertyPage::PropertyPage;

    void OnSetActive() override;
};

// Modal, without an Apply button. True when it was closed with OK.
bool RunPropertySheet(HWND owner, const std::string& caption, const std::vector<PropertyPage*>& pages,
                      HICON icon = nullptr);

}  // namespace vurl
