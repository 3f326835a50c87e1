/*
 * Clicks a row of a dialog's option list, found by its label, by sending the list box a left
 * button press and release on the application's thread.
 */
#include "tests/scenarios/driver/option_sheet.h"

#include "base/win/window.h"

namespace vurl::test {
namespace {

std::function<void()> ClickOn(const DialogWindow& dialog, std::string_view label) {
    const ListControl list = dialog.List(IDC_OPTION_LIST);
    const auto row = list.Find(label);
    if (!row) Fail(CatStrings("there is no option \"", label, "\""));
    return [list, row] {
        RECT rect{};
        // LB_GETITEMRECT gives the row in client coordinates, as the mouse messages need it; a
        // point one pixel inside its corner hits the row.
        SendPointer(list.Handle(), LB_GETITEMRECT, *row, &rect);
        const LPARAM point = MAKELPARAM(rect.left + 1, rect.top + 1);
        list.Send(WM_LBUTTONDOWN, MK_LBUTTON, point);
        list.Send(WM_LBUTTONUP, 0, point);
    };
}

}  // namespace

void BeginClickingOption(Ide& ide, const DialogWindow& dialog, std::string_view label) {
    ide.BeginDoing(ClickOn(dialog, label));
}

void ClickOption(Ide& ide, const DialogWindow& dialog, std::string_view label) {
    ide.Do(ClickOn(dialog, label));
}

}  // namespace vurl::test
