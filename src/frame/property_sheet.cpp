/*
 * Shows a set of dialog pages as one modal property sheet. RunPropertySheet collects a description
 * from each page and hands them to Windows, which makes a page's window when it is needed. The
 * description carries a pointer to the page object, and PageProcedure uses it to tie the new
 * window to that object.
 */
#include "frame/property_sheet.h"

#include "frame/host.h"

namespace vurl {

// The description points to this object, its title and its icon and copies none of them, so the
// page must outlive the sheet.
PROPSHEETPAGEA PropertyPage::Describe() {
    PROPSHEETPAGEA page{};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_USETITLE | (icon_ ? PSP_USEHICON : 0);
    page.hInstance = AppInstance();
    page.pszTemplate = Resource();
    page.hIcon = icon_;
    page.pszTitle = title_;
    page.pfnDlgProc = PageProcedure;
    page.lParam = reinterpret_cast<LPARAM>(this);
    return page;
}

INT_PTR CALLBACK PropertyPage::PageProcedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) noexcept {
    PropertyPage* starting = nullptr;
    if (message == WM_INITDIALOG) {
        // With WM_INITDIALOG, lParam points to the page's description, and the lParam in that is
        // the object stored by Describe. Other messages do not carry it, so they pass null.
        starting = reinterpret_cast<PropertyPage*>(reinterpret_cast<const PROPSHEETPAGEA*>(lParam)->lParam);
    }
    return Dispatch(starting, window, message, wParam, lParam);
}

std::optional<LRESULT> PropertyPage::OnMessage(UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != PSN_SETACTIVE)
        return std::nullopt;
    OnSetActive();
    // The answer 0 lets the page become active.
    return 0;
}

void InformationPage::OnSetActive() {
    // The sheet is the parent window of the page, and it is the sheet that has the buttons.
    SendMessageA(GetParent(Handle()), PSM_CANCELTOCLOSE, 0, 0);
}

// The call returns only when the sheet is closed, so the caption, the pages and the local
// descriptions live long enough.
bool RunPropertySheet(HWND owner, const std::string& caption, const std::vector<PropertyPage*>& pages,
                      HICON icon) {
    std::vector<PROPSHEETPAGEA> descriptions;
    descriptions.reserve(pages.size());
    for (PropertyPage* page : pages) descriptions.push_back(page->Describe());

    PROPSHEETHEADERA sheet{};
    sheet.dwSize = sizeof sheet;
    sheet.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_NOCONTEXTHELP | (icon ? PSH_USEHICON : 0);
    sheet.hwndParent = owner;
    sheet.hInstance = AppInstance();
    sheet.hIcon = icon;
    sheet.pszCaption = caption.c_str();
    sheet.nPages = static_cast<UINT>(descriptions.size());
    sheet.ppsp = descriptions.data();
    // Cancel gives 0 and a failure gives -1, so both count as not confirmed.
    return PropertySheetA(&sheet) > 0;
}

}  // namespace vurl
