#include "frame/status_bar.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "base/text.h"
#include "base/win/window.h"
#include "frame/main_window.h"
#include "frame/menu_help.h"
#include "frame/window_classes.h"
#include "resources/commands.h"

namespace vurl {
namespace {

enum class Part { Left, Middle, Right, Errors, Line, Column };

constexpr std::pair<BarMenu, int> kPopupHelp[] = {
    {BarMenu::File, IDH_FILE_MENU},       {BarMenu::Edit, IDH_EDIT_MENU},
    {BarMenu::Project, IDH_PROJECT_MENU}, {BarMenu::Build, IDH_OPTIONS_MENU},
    {BarMenu::Customize, IDH_SETUP_MENU}, {BarMenu::Window, IDH_WINDOW_MENU},
};

HCURSOR savedCursor;

HWND StatusBarWindow() {
    return DockedWindow(Dock::StatusBar);
}

void SetPartText(Part part, std::string_view text) {
    if (!StatusBarWindow()) return;
    SendPointer(StatusBarWindow(), SB_SETTEXTA, static_cast<WPARAM>(part), std::string{text}.c_str());
    UpdateWindow(StatusBarWindow());  // most texts announce work that will keep the thread busy
}

int HelpIdOfPopup(HMENU popup) {
    for (const auto& [menu, id] : kPopupHelp) {
        if (MainMenu(menu) == popup) return id;
    }
    return 0;
}

}  // namespace

void CreateStatusBar() {
    SetDockedWindow(Dock::StatusBar, CreateChildWindow(MainWindow(), {.className = STATUSCLASSNAMEA,
                                                                      .style = WS_VISIBLE | WS_CLIPSIBLINGS,
                                                                      .id = IDC_STATUS_BAR}));
    SetStatusParts();
}

void SetStatusParts() {
    const int end = Width(ClientRect(MainWindow())) - 20;
    const int quarter = (end - 120) >> 2;
    const int edges[] = {quarter, 2 * quarter, 3 * quarter, 4 * quarter, end - 50, end};
    if (StatusBarWindow()) SendPointer(StatusBarWindow(), SB_SETPARTS, std::size(edges), edges);
}

HFONT StatusBarFont() {
    return reinterpret_cast<HFONT>(SendMessageA(StatusBarWindow(), WM_GETFONT, 0, 0));
}

void LeftStatus(std::string_view text) {
    SetPartText(Part::Left, text);
}

void MiddleStatus(std::string_view text) {
    SetPartText(Part::Middle, text);
}

void RightStatus(std::string_view text) {
    SetPartText(Part::Right, text);
}

void ErrorStatus(std::string_view text) {
    SetPartText(Part::Errors, text);
}

void ShowLineCol(int line, int column) {
    SetPartText(Part::Line, line == -1 ? "" : CatStrings("Line ", line));
    SetPartText(Part::Column, column == -1 ? "" : CatStrings("Col ", column));
}

void MenuSelectHelp(WPARAM item, HMENU menu) {
    constexpr WORD kMenuClosed = 0xFFFF;
    const WORD flags = HIWORD(item);
    if (flags == kMenuClosed) {
        LeftStatus("");
    } else {
        LeftStatus(MenuHelp(flags & MF_POPUP ? HelpIdOfPopup(GetSubMenu(menu, LOWORD(item))) : LOWORD(item)));
    }
}

void CursorWait() {
    const HCURSOR hourglass = LoadCursor(nullptr, IDC_WAIT);
    if (GetCursor() != hourglass) savedCursor = SetCursor(hourglass);
}

void CursorStd() {
    SetCursor(savedCursor ? savedCursor : LoadCursor(nullptr, IDC_ARROW));
}

}  // namespace vurl
