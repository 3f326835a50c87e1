#include "project/browser/project_pane.h"

#include <shellapi.h>

#include <algorithm>
#include <array>

#include "base/win/drawing.h"
#include "base/win/guard.h"
#include "base/win/window.h"
#include "frame/images.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/output_pane.h"
#include "frame/status_bar.h"
#include "frame/window_classes.h"
#include "project/analysis/data_view.h"
#include "project/browser/file_view.h"
#include "project/browser/tool_view.h"
#include "project/browser/tree_host.h"
#include "project/browser/tree_images.h"
#include "project/browser/tree_tips.h"
#include "project/model/current_project.h"
#include "resources/browser.h"
#include "resources/commands.h"

namespace vurl {
namespace {

constexpr char kPaneClass[] = "PHOSTWIN";
constexpr char kTreeHostClass[] = "THOSTWIN";
constexpr int kLeastWidth = 30;
constexpr int kWidestTab = 80;
constexpr int kTabIconSize = 18;

struct View {
    const char* title;
    const char* failure;
};

// In the order of ProjectView.
constexpr View kViews[] = {{"FileView", "CANT CREATE FILE TREE WINDOW "},
                           {"DataView", "CANT CREATE DATA TREE WINDOW "},
                           {"Tools", "CANT CREATE TOOL TREE WINDOW "}};

struct PaneParts {
    HWND closeButton;
    HWND tabControl;
    int tabHeight;
    HWND treeHost;
    std::array<HWND, std::size(kViews)> trees;
    ProjectView currentView;
};

PaneParts parts;
UniqueImageList paneTabImageList;

HWND ProjectPane() {
    return DockedWindow(Dock::ProjectPane);
}

ProjectTree TreeOf(ProjectView view) {
    return ProjectTree{parts.trees[static_cast<size_t>(view)]};
}

void ShowProjectView(ProjectView view) {
    const bool focused = IsChild(parts.treeHost, GetFocus());
    parts.currentView = view;
    TabCtrl_SetCurSel(parts.tabControl, static_cast<int>(view));
    for (const HWND tree : parts.trees) Control{tree}.Show(tree == TreeOf(view).Handle());
    if (focused) SetFocus(TreeOf(view).Handle());
}

// False when the Data View is not to be shown.
bool PrepareDataView() {
    if (!IsOn(Option::ProjectAnalysisEnabled)) {
        VurlError("Project Analysis NOT Enabled");
        return false;
    }
    const std::optional<int> count = AskRebuildDataBase();
    if (count) BuildDataView(*count, AnalysisMode::Build);
    return count.has_value();
}

void OnTabChosen() {
    const int tab = TabCtrl_GetCurSel(parts.tabControl);
    if (tab < 0) return;
    const auto view = static_cast<ProjectView>(tab);
    ShowProjectView(view != ProjectView::Data || PrepareDataView() ? view : parts.currentView);
}

void LayoutPane(HWND pane) {
    if (!parts.tabControl) return;
    const RECT client = ClientRect(pane);
    PlaceWindow(parts.closeButton, RectAt(client.right - 17, 4, 12, 12));
    PlaceWindow(parts.tabControl, {5, 20, client.right - 5, client.bottom - 5});
    const int share = Width(ClientRect(parts.tabControl)) / static_cast<int>(std::size(kViews)) - 1;
    TabCtrl_SetItemSize(parts.tabControl, std::clamp(share, 1, kWidestTab), parts.tabHeight);
    PlaceWindow(parts.treeHost, TabDisplayRect(parts.tabControl));
    for (const HWND tree : parts.trees) PlaceWindow(tree, ClientRect(parts.treeHost));
}

void LimitSize(MINMAXINFO& limits) {
    const RECT area = WorkArea();
    limits.ptMinTrackSize = {kLeastWidth, Height(area)};
    limits.ptMaxTrackSize = {std::max(Width(area), kLeastWidth), Height(area)};
}

void ForgetPane() {
    DestroyProjectTips();
    parts = {};
    ForgetSourceItems();
    ForgetLinkedItems();
    SetDockedWindow(Dock::ProjectPane, nullptr);
}

LRESULT ProjectPaneWndProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_GETMINMAXINFO: LimitSize(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
        case WM_NCHITTEST: {
            // Only the right edge can be dragged.
            const LRESULT part = DefWindowProcA(pane, message, wParam, lParam);
            return part == HTCLIENT || part == HTRIGHT ? part : HTBORDER;
        }
        case WM_SIZE:
            LayoutMainWindow();
            LayoutPane(pane);
            return 0;
        case WM_PAINT: DrawGrip(PaintDc{pane}, {5, 6, ClientRect(pane).right - 22, 7}, {0, 5}); return 0;
        case WM_NOTIFY:
            if (reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) OnTabChosen();
            return 0;
        case WM_COMMAND:
            if (wParam == 0) ToggleProjectPane();
            return 0;
        case WM_DESTROY: ForgetPane(); return 0;
        default: return DefWindowProcA(pane, message, wParam, lParam);
    }
}

bool RegisterPaneClass(const char* name, WNDPROC procedure) {
    return RegisterWindowClass({.style = CS_DBLCLKS | CS_HREDRAW,
                                .lpfnWndProc = procedure,
                                .hIcon = AppIcon(Icon::Tree),
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = SystemColorBrush(COLOR_BTNFACE),
                                .lpszClassName = name});
}

void RegisterPaneClasses() {
    if (!RegisterPaneClass(kPaneClass, Guarded<ProjectPaneWndProc>) ||
        !RegisterPaneClass(kTreeHostClass, Guarded<TreeHostWndProc>)) {
        return;
    }
    paneTabImageList = MakeIconList(kTabIconSize, {Icon::FileView, Icon::DataView, Icon::Tools});
    if (!paneTabImageList) VurlError("CAN'T CREATE THE ICON IMAGE LIST ");
}

HWND CreateProjectPane() {
    RECT rect = WorkArea();
    rect.right = rect.left + Width(rect) / 4;
    const HWND pane = CreateChildWindow(
        MainWindow(), {.className = kPaneClass,
                       .text = "Project",
                       .style = WS_VISIBLE | WS_THICKFRAME | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                       .rect = rect});
    if (!pane) return nullptr;
    SetDockedWindow(Dock::ProjectPane, pane);
    parts.closeButton = CreateBitmapButton(pane, {}, "CLOSEMAP", "Close Project Pane");
    CheckCommand(MainMenu(), IDM_PROJECT_VIEW, true);
    return pane;
}

void CreateTabs(HWND pane) {
    parts.tabControl = CreateChildWindow(
        pane, {.className = kTabbedClass,
               .style = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | TCS_BOTTOM | TCS_HOTTRACK});
    SetFont(parts.tabControl, StatusBarFont());
    SendPointer(parts.tabControl, TCM_SETIMAGELIST, 0, paneTabImageList.get());
    for (int index = 0; const View& view : kViews) {
        const TCITEMA tab{
            .mask = TCIF_TEXT | TCIF_IMAGE, .pszText = const_cast<char*>(view.title), .iImage = index};
        SendPointer(parts.tabControl, TCM_INSERTITEMA, index++, &tab);
    }
    RECT tab{};
    SendPointer(parts.tabControl, TCM_GETITEMRECT, 0, &tab);
    parts.tabHeight = Height(tab);
}

HWND CreateTree(const View& view) {
    const HWND tree = CreateChildWindow(
        parts.treeHost,
        {.className = kTreeClass,
         .text = "Tree View",
         .style = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS,
         .id = IDC_PROJECT_TREE});
    if (!tree) {
        VurlError(view.failure);
    } else if (!AttachTreeImageList(ProjectTree{tree})) {
        VurlError("CAN'T INIT IMAGE LIST ");
    }
    return tree;
}

void CreateTrees() {
    parts.treeHost =
        CreateChildWindow(parts.tabControl, {.className = kTreeHostClass,
                                             .style = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                             .exStyle = WS_EX_CLIENTEDGE});
    std::ranges::transform(kViews, parts.trees.begin(), CreateTree);
    DragAcceptFiles(FileViewTree().Handle(), TRUE);
}

}  // namespace

void RegisterTreeClass() {
    RegisterPaneClasses();
    SuperclassTreeView();
}

void CreateProjectBrowser() {
    if (ProjectPane() || !IsProjectOpen()) return;
    const WaitCursor wait;
    const HWND pane = CreateProjectPane();
    if (!pane) return;
    CreateTabs(pane);
    CreateTrees();
    LayoutPane(pane);
    FillFileTree();
    FillToolTree();
    CreateProjectTips();
    ShowProjectView(ProjectView::Files);
}

void DestroyProjectPane() {
    if (!ProjectPane()) return;
    DestroyWindow(ProjectPane());
    CheckCommand(MainMenu(), IDM_PROJECT_VIEW, false);
}

void ToggleProjectPane() {
    const HWND pane = ProjectPane();
    if (IsChild(pane, GetFocus())) {
        const HWND editHost = DockedWindow(Dock::EditHost);
        SetFocus(editHost ? editHost : MainWindow());
    }
    if (pane) Control{pane}.Show(!IsShown(pane));
    LayoutMainWindow();
    CheckCommand(MainMenu(), IDM_PROJECT_VIEW, IsShown(pane));
}

ProjectTree FileViewTree() {
    return TreeOf(ProjectView::Files);
}

ProjectTree DataViewTree() {
    return TreeOf(ProjectView::Data);
}

ProjectTree ToolsTree() {
    return TreeOf(ProjectView::Tools);
}

}  // namespace vurl
