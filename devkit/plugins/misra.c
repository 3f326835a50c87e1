/* A stand-in for the MISRA checker. It checks no rules, and says so: it only lists in its pane the
 * files that it is handed. Its one option, kept in the project file, adds their defines and paths. */
#include "vurl/misra.h"

#include <stdio.h>

#include "vurl/services.h"

enum { kCheckerTab = 7 };

static const char kNotice[] = "Stand-in checker: no rules are checked.";
static const char kSection[] = "MISRA Stand-in";
static const char kDetailsKey[] = "Details";

static MisraInitBlock setup;
static HWND pane;
static int showsDetails;

static HWND CreatePane(void) {
    pane = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0,
                           0, 0, 0, GethWndTab(), NULL, setup.checker, NULL);
    SendMessageA(pane, WM_SETFONT, (WPARAM)setup.sourceFont, FALSE);
    MisraErrorsInBar(0);
    return pane;
}

static void AddLine(int depth, const char* label, const char* text) {
    char line[1024];
    snprintf(line, sizeof line, "%*s%s%s", 2 * depth, "", label, text);
    SendMessageA(pane, LB_ADDSTRING, 0, (LPARAM)line);
}

static void AddDetail(int depth, const char* label, const char* text) {
    if (showsDetails && text) AddLine(depth, label, text);
}

static void ListDefines(int depth, const VurlStringList* defines) {
    if (!defines) return;
    for (const char* const* define = defines->strings; *define; ++define)
        AddDetail(depth, "Define ", *define);
}

static void ListFiles(int depth, const VurlGroup* groups, const VurlFile* files) {
    for (const VurlGroup* group = groups; group; group = group->next) {
        AddLine(depth, "Group ", group->name);
        ListDefines(depth + 1, group->defines);
        ListFiles(depth + 1, group->groups, group->files);
    }
    for (const VurlFile* file = files; file; file = file->next) {
        AddLine(depth, "", file->path);
        ListDefines(depth + 1, file->defines);
    }
}

static void BeginList(const char* label, const char* name, const VurlProject* project) {
    CreateTabbedUser(kCheckerTab);
    SendMessageA(pane, LB_RESETCONTENT, 0, 0);
    AddLine(0, kNotice, "");
    AddLine(0, label, name ? name : "");
    AddDetail(1, "Include path ", project->includePath);
    AddDetail(1, "Compiler's headers ", setup.compilerIncludeDir);
    ListDefines(1, project->defines);
    MisraErrorsInBar(1);
}

static void ListProject(const char* label, const VurlProject* project) {
    BeginList(label, project->name, project);
    ListFiles(1, project->groups, project->files);
}

static void SelectLine(UINT code) {
    ShowOneTab(kCheckerTab);
    const LRESULT last = SendMessageA(pane, LB_GETCOUNT, 0, 0) - 1;
    const LRESULT current = SendMessageA(pane, LB_GETCURSEL, 0, 0);
    const LRESULT line = code == MISRA_FIRST  ? 0
                         : code == MISRA_LAST ? last
                                              : current + (code == MISRA_NEXT ? 1 : -1);
    if (line >= 0 && line <= last) SendMessageA(pane, LB_SETCURSEL, line, 0);
}

/* Nonzero when the option has changed. */
static int AskOptions(void) {
    const int before = showsDetails;
    showsDetails = VurlQuestion("Checker Options", kNotice, "\n\nList the defines and the paths too ?", NULL);
    return showsDetails != before;
}

__declspec(dllexport) LRESULT MISRA(HWND mainWindow, UINT code, WPARAM wParam, LPARAM lParam) {
    (void)mainWindow;
    const VurlProject* project = (const VurlProject*)lParam;
    const char* projectFile = (const char*)lParam;
    switch (code) {
        case MISRA_INIT: setup = *(const MisraInitBlock*)lParam; break;
        case MISRA_OPTIONS: return AskOptions();
        case MISRA_CHECK_FILE: BeginList("File ", (const char*)wParam, project); break;
        case MISRA_CHECK_PROJECT: ListProject("Project ", project); break;
        case MISRA_CHECK_SEPARATELY: ListProject("Each file of ", project); break;
        case MISRA_VERSION: VurlInfo(kNotice); break;
        case MISRA_FIRST:
        case MISRA_LAST:
        case MISRA_NEXT:
        case MISRA_PREVIOUS: SelectLine(code); break;
        case MISRA_CREATE_PANE: return (LRESULT)CreatePane();
        case MISRA_PROJECT_LOADED:
            showsDetails = GetPrivateProfileIntA(kSection, kDetailsKey, 0, projectFile) != 0;
            break;
        case MISRA_PROJECT_SAVED:
            WritePrivateProfileStringA(kSection, kDetailsKey, showsDetails ? "1" : "0", projectFile);
            break;
        default: break;
    }
    return 0;
}
