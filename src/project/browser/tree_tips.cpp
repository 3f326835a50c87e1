/*
 * Shows a short explanation while the mouse is over one of the main items of the trees. A single
 * tooltip window holds one tool per table row, identified by the tree's handle and the item kind.
 * The tools start with an empty area; a relayed mouse message first gives the matching tool the
 * line under the mouse, then goes to the tooltip, which decides from those areas what to show.
 */
#include "project/browser/tree_tips.h"

#include "base/win/window.h"
#include "frame/host.h"
#include "frame/options.h"
#include "project/browser/project_pane.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;

struct Tip {
    // A function, not a handle: the table is a compile-time constant, and the trees get their
    // windows later.
    ProjectTree (*tree)();
    Kind kind;
    const char* text;
};

constexpr Tip kTips[] = {
    {FileViewTree, Kind::Project, "The Project Name"},
    {FileViewTree, Kind::Description, "A Short Description"},
    {FileViewTree, Kind::Target, "The Target/Derivative"},
    {FileViewTree, Kind::OutputFile, "The Target File Name"},
    {FileViewTree, Kind::SourceFiles, "The Project Source Files"},
    {FileViewTree, Kind::HeaderFiles, "The Project Header Files"},
    {FileViewTree, Kind::ProjectDirectory, "The Project Working Directory"},
    {FileViewTree, Kind::ObjectDirectory, "The Directory for all Objects"},
    {FileViewTree, Kind::ListingDirectory, "The Directory for all listings"},
    {FileViewTree, Kind::ProjectDefines, "The Project Defines"},
    {FileViewTree, Kind::IncludePaths, "The Paths for #include files"},
    {FileViewTree, Kind::ObjectPaths, "Additionnal Paths for Object files"},
    {FileViewTree, Kind::ProjectDocuments, "The Project Documentation"},
    {ToolsTree, Kind::Tools, "The Project Tools"},
    {DataViewTree, Kind::Functions, "Global Function"},
    {DataViewTree, Kind::Variables, "Global Variables"},
};

HWND tooltip;

// The handle and uId must come out the same for adding a tool and for moving it, since the control
// finds a tool by that pair. The rectangle is left out and so is empty.
TTTOOLINFOA ToolOf(const Tip& tip) {
    return {.cbSize = static_cast<UINT>(TTTOOLINFOA_V1_SIZE),
            .hwnd = tip.tree().Handle(),
            .uId = static_cast<UINT_PTR>(tip.kind),
            .lpszText = const_cast<char*>(tip.text)};
}

// The kind under which an item's tip is listed.
Kind TipKind(Kind kind) {
    // Folds several kinds into one row, so an output library gets the "Target File Name" tip.
    if (IsSourceFilesKind(kind)) return Kind::SourceFiles;
    return kind == Kind::OutputLibrary ? Kind::OutputFile : kind;
}

// Only the tool under the mouse has an area, so nothing has to follow scrolling and expanding.
void UpdateProjectTips(ProjectTree tree, POINT mouse) {
    const HTREEITEM item = tree.ItemAt(mouse);
    const Kind kind = TipKind(tree.Kind(item));
    for (const Tip& tip : kTips) {
        TTTOOLINFOA tool = ToolOf(tip);
        // Tools of other kinds get their empty rectangle back, which also wipes the area of the
        // item that the mouse has left.
        if (tip.kind == kind) tool.rect = tree.LineRect(item);
        SendPointer(tooltip, TTM_NEWTOOLRECTA, 0, &tool);
    }
}

}  // namespace

void CreateProjectTips() {
    tooltip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                              nullptr, nullptr, AppInstance(), nullptr);
    for (const Tip& tip : kTips) {
        const TTTOOLINFOA tool = ToolOf(tip);
        SendPointer(tooltip, TTM_ADDTOOLA, 0, &tool);
    }
}

void DestroyProjectTips() {
    if (tooltip) DestroyWindow(tooltip);
    tooltip = nullptr;
}

void RelayProjectTips(HWND tree, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!tooltip || !IsOn(Option::ShowTreeTips)) return;
    // Must come before the relay, because the tooltip tests the mouse position against the areas
    // set here.
    UpdateProjectTips(ProjectTree{tree}, MousePoint(lParam));
    const MSG event{.hwnd = tree, .message = message, .wParam = wParam, .lParam = lParam};
    SendPointer(tooltip, TTM_RELAYEVENT, 0, &event);
}

}  // namespace vurl
