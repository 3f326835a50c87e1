#include "build/plugins/misra_checker.h"

#include "base/win/handles.h"
#include "build/plugins/parser_plugins.h"
#include "build/plugins/project_image.h"
#include "build/tools/installed_tools.h"
#include "editor/edit_closing.h"
#include "editor/edit_tabs.h"
#include "frame/host.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/output_pane.h"
#include "frame/popup_menus.h"
#include "frame/source_style.h"
#include "project/browser/record_items.h"
#include "project/file_status.h"
#include "project/model/current_project.h"
#include "resources/browser.h"
#include "resources/commands.h"
#include "vurl/misra.h"

namespace vurl {
namespace {

constexpr char kMenuResource[] = "MISRAMENU";
constexpr char kMenuTitle[] = "MISRA";
constexpr char kCheckProjectText[] = "Check Project (MISRA)";
constexpr char kCheckSeparatelyText[] = "Check Files Separately (MISRA)";

struct MenuItem {
    int id;
    const char* text;
};

decltype(&MISRA) misraEntry;

LRESULT CallChecker(UINT code, const void* wParam = nullptr, const void* lParam = nullptr) {
    if (!misraEntry) return 0;
    return misraEntry(MainWindow(), code, reinterpret_cast<WPARAM>(wParam), reinterpret_cast<LPARAM>(lParam));
}

void CallWithProject(UINT code, const char* path = nullptr) {
    const ProjectRecord& project = CurrentProject();
    const auto itemOf = [](const auto& record) -> VurlItem { return ItemOf(record); };
    const ProjectImage image{project,
                             {.isOpen = IsProjectOpen(),
                              .parserFile = ParserFileName(project.externalTool.parserName),
                              .itemOfScope = itemOf,
                              .itemOfNode = itemOf}};
    CallChecker(code, path, image.Get());
}

// With a separator after them.
void InsertItems(HMENU menu, int before, std::initializer_list<MenuItem> items, UINT state = MF_ENABLED) {
    for (const auto& [id, text] : items) InsertMenuA(menu, before, MF_BYCOMMAND | state, id, text);
    InsertMenuA(menu, before, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr);
}

// The checker's own menu keeps the states that it comes with. The Project menu's items wait for a
// project.
void AddMisraMenuItems() {
    InsertItems(
        MainMenu(BarMenu::Project), IDM_DEPENDENCIES,
        {{IDM_PROJECT_MISRA, kCheckProjectText}, {IDM_PROJECT_MISRA_SEPARATELY, kCheckSeparatelyText}},
        MF_GRAYED);
    InsertItems(PopupMenu("PROJPOPUP"), IDT_MAKE,
                {{IDT_MISRA_PROJECT, kCheckProjectText}, {IDT_MISRA_SEPARATELY, kCheckSeparatelyText}});
    InsertItems(PopupMenu("PROJFILEPOPUP"), IDT_MARK, {{IDT_MISRA_FILE, "Check File (MISRA)"}});
}

void InitializeChecker(HMODULE library) {
    // The checker may keep its address.
    static const MisraInitBlock block{
        .autoErrors = IsOn(Option::AutoErrorsToggle),
        .resources = AppInstance(),
        .checker = library,
        .sourceFont = SourceFont(),
        .compilerIncludeDir = CompilerIncludeDir().empty() ? nullptr : CompilerIncludeDir().c_str()};
    CallChecker(MISRA_INIT, nullptr, &block);
}

HWND CreateMisraPane(HWND /*parent*/, const RECT& /*rect*/) {
    return reinterpret_cast<HWND>(CallChecker(MISRA_CREATE_PANE));
}

void MisraCheckActiveFile() {
    EditRecord* edit = GetActiveEdit();
    if (!edit) {
        VurlError("No File to Check");
    } else if (SaveBeforeCommand(*edit)) {
        CallWithProject(MISRA_CHECK_FILE,
                        std::string{edit->fullPath.empty() ? edit->path : edit->fullPath}.c_str());
    }
}

}  // namespace

void LoadMisraChecker() {
    UniqueModule library{LoadLibraryA("MISRA.DLL")};
    if (!library) return AddGrayMisraMenu();
    misraEntry = FindExport<decltype(&MISRA)>(library.get(), "MISRA");
    if (!misraEntry) return;

    AppendBarMenu(library.get(), kMenuResource, kMenuTitle);
    AddMisraMenuItems();
    SetPaneMaker(OutputTab::MisraCheck, CreateMisraPane);
    InitializeChecker(library.release());
}

void AddGrayMisraMenu() {
    AppendBarMenu(AppInstance(), kMenuResource, kMenuTitle);
}

bool MisraAvailable() {
    return misraEntry != nullptr;
}

void MisraCommand(int id) {
    if (!MisraAvailable()) return;
    switch (id) {
        case IDM_MISRA_OPTIONS: MisraOptions(); break;
        case IDM_MISRA_CHECK_FILE:
        case IDM_MISRA_CHECK_FILE_ALIAS: MisraCheckActiveFile(); break;
        case IDM_MISRA_CHECK_PROJECT:
        case IDM_PROJECT_MISRA: MisraCheckProject(false); break;
        case IDM_MISRA_CHECK_SEPARATELY:
        case IDM_PROJECT_MISRA_SEPARATELY: MisraCheckProject(true); break;
        case IDM_MISRA_VERSION:
        case IDM_MISRA_FIRST:
        case IDM_MISRA_LAST:
        case IDM_MISRA_NEXT:
        case IDM_MISRA_PREVIOUS: CallChecker(id); break;
        default: break;
    }
}

void MisraOptions() {
    if (CallChecker(MISRA_OPTIONS)) SetProjectModified();
}

void MisraCheckFile(std::string_view path) {
    const std::string copy{path};  // the file's record may go while the checker works
    EditRecord* edit = FindEditWindow(copy);
    if (!edit || SaveBeforeCommand(*edit)) CallWithProject(MISRA_CHECK_FILE, copy.c_str());
}

void MisraCheckProject(bool separately) {
    CallWithProject(separately ? MISRA_CHECK_SEPARATELY : MISRA_CHECK_PROJECT);
}

void MisraProjectLoaded(const std::string& path) {
    CallChecker(MISRA_PROJECT_LOADED, nullptr, path.c_str());
}

void MisraProjectSaved(const std::string& path) {
    CallChecker(MISRA_PROJECT_SAVED, nullptr, path.c_str());
}

void EnableMisraItems(bool enabled) {
    if (!MisraAvailable()) return;
    for (const int id : {IDM_MISRA_CHECK_PROJECT, IDM_MISRA_CHECK_SEPARATELY, IDM_PROJECT_MISRA,
                         IDM_PROJECT_MISRA_SEPARATELY}) {
        EnableCommand(MainMenu(), id, enabled);
    }
    DrawMenuBar(MainWindow());
}

}  // namespace vurl
