#include "frame/toolbar.h"

#include <commctrl.h>

#include <algorithm>
#include <variant>
#include <vector>

#include "base/win/drawing.h"
#include "base/win/handles.h"
#include "base/win/window.h"
#include "frame/images.h"
#include "frame/main_window.h"
#include "frame/window_classes.h"
#include "project/model/current_project.h"
#include "resources/commands.h"

namespace vurl {
namespace {

constexpr int kImageSize = 16;

struct Button {
    int id = 0;                            // 0 for a separator
    std::variant<int, const char*> image;  // one of the common controls', or a bitmap resource
    bool enabled = false;
    const char* tip = nullptr;
};

constexpr Button kSeparator;

constexpr Button kButtons[] = {
    {IDM_NEW, STD_FILENEW, true, "New File"},
    {IDM_OPEN, STD_FILEOPEN, true, "Open"},
    {IDM_SAVE, STD_FILESAVE, true, "Save"},
    {IDM_SAVE_ALL, "MFLOPmap", true, "Save All"},
    {IDM_PRINT, STD_PRINT, true, "Print"},
    kSeparator,
    {IDM_CUT, STD_CUT, true, "Cut"},
    {IDM_COPY, STD_COPY, true, "Copy"},
    {IDM_PASTE, STD_PASTE, true, "Paste"},
    {IDM_UNDO, STD_UNDO, true, "Undo"},
    {IDM_REDO, STD_REDOW, true, "Redo"},
    kSeparator,
    {IDM_SEARCH, "FINDmap", true, "Find"},
    {IDM_SEARCH_PREVIOUS, "FINDBmap", true, "Find Previous"},
    {IDM_SEARCH_NEXT, "FINDFmap", true, "Find Next"},
    kSeparator,
    {IDM_COMPILE, "COMPmap", false, "Compile"},
    {IDM_BUILD, "BUILDmap", false, "Build"},
    {IDM_REBUILD_ALL, "RBUILDmap", false, "ReBuild All"},
    kSeparator,
    {IDM_DEBUGGER, "KEXmap", false, "Debugger"},
    {IDM_DEBUGGER1, "DBG1map", false, "Alternate Debugger"},
    kSeparator,
    {IDM_USER_COMMAND, "USERCMDmap", false, "External/User Command"},
    kSeparator,
    {IDM_PREVIOUS_ERROR, "BERRmap", false, "Previous Error"},
    {IDM_NEXT_ERROR, "FERRmap", false, "Next Error"},
    kSeparator,
    {IDM_PREVIOUS_WARNING, "BERRWmap", false, "Previous Warning"},
    {IDM_NEXT_WARNING, "FERRWmap", false, "Next Warning"},
    kSeparator,
    {IDM_MISRA_CHECK_PROJECT, "MISRAmap", false, "Misra Check Project"},
    {IDM_MISRA_PREVIOUS, "MISRPREVmap", false, "Previous Misra Error"},
    {IDM_MISRA_NEXT, "MISRNEXTmap", false, "Next Misra Error"},
};

UniqueImageList images;

// Through a bitmap of the list's own size, since one picture is shared with the trees.
int AddOwnImage(const char* name) {
    const COLORREF background = GetSysColor(COLOR_3DFACE);
    const ClientDc screen{nullptr};
    const UniqueBitmap cell{CreateCompatibleBitmap(screen, kImageSize, kImageSize)};
    {
        const UniqueDc dc{CreateCompatibleDC(screen)};
        const auto selected = Select(dc.get(), cell.get());
        FillWithColor(dc.get(), {0, 0, kImageSize, kImageSize}, background);
        DrawBitmap(dc.get(), LoadMappedBitmap(name).get(), 0, 0);
    }
    return ImageList_AddMasked(images.get(), cell.get(), background);
}

TBBUTTON Describe(const Button& button) {
    if (button.id == 0) return {.fsStyle = BTNS_SEP};
    const auto* name = std::get_if<const char*>(&button.image);
    return {.iBitmap = name ? AddOwnImage(*name) : std::get<int>(button.image),
            .idCommand = button.id,
            .fsState = static_cast<BYTE>(button.enabled ? TBSTATE_ENABLED : 0),
            .fsStyle = BTNS_BUTTON,
            .iString = -1};
}

}  // namespace

void CreateToolbar() {
    const HWND toolbar = CreateChildWindow(
        MainWindow(), {.className = TOOLBARCLASSNAMEA, .style = TBSTYLE_TOOLTIPS, .id = IDC_TOOLBAR});
    SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    images.reset(ImageList_Create(kImageSize, kImageSize, ILC_COLOR32 | ILC_MASK, 0, 0));
    SendPointer(toolbar, TB_SETIMAGELIST, 0, images.get());
    SendPointer(toolbar, TB_LOADIMAGES, IDB_STD_SMALL_COLOR, HINST_COMMCTRL);

    std::vector<TBBUTTON> buttons;
    for (const Button& button : kButtons) buttons.push_back(Describe(button));
    SendPointer(toolbar, TB_ADDBUTTONSA, buttons.size(), buttons.data());
    SendMessageA(toolbar, TB_AUTOSIZE, 0, 0);

    SetDockedWindow(Dock::Toolbar, toolbar);
    ShowWindow(toolbar, SW_SHOWNA);
}

void ToolbarTipText(NMHDR& notification) {
    if (notification.code != TTN_GETDISPINFOA) return;
    const auto button = std::ranges::find(kButtons, static_cast<int>(notification.idFrom), &Button::id);
    if (button != std::end(kButtons)) {
        reinterpret_cast<NMTTDISPINFOA&>(notification).lpszText = const_cast<char*>(button->tip);
    }
}

void EnableButton(int id, bool enabled) {
    SendMessageA(DockedWindow(Dock::Toolbar), TB_ENABLEBUTTON, id, enabled);
}

void ErrorsInBar(bool errors, bool warnings) {
    EnableButton(IDM_NEXT_ERROR, errors);
    EnableButton(IDM_PREVIOUS_ERROR, errors);
    EnableButton(IDM_NEXT_WARNING, warnings);
    EnableButton(IDM_PREVIOUS_WARNING, warnings);
}

void MisraErrorsInBar(bool findings) {
    EnableButton(IDM_MISRA_NEXT, findings);
    EnableButton(IDM_MISRA_PREVIOUS, findings);
}

void EnableRunToolButtons() {
    const ProjectRecord& project = CurrentProject();
    EnableButton(IDM_DEBUGGER, !project.debuggers[0].command.empty());
    EnableButton(IDM_DEBUGGER1, !project.debuggers[1].command.empty());
    EnableButton(IDM_USER_COMMAND, !project.externalTool.commandLine.empty());
}

}  // namespace vurl
