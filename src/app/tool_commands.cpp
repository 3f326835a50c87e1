// The Setup Tools menu, and the commands that start a debugger or a shell.

#include "app/commands.h"
#include "base/win/process.h"
#include "build/options/builder_dialog.h"
#include "build/options/debuggers.h"
#include "build/options/launch.h"
#include "build/options/linker_dialog.h"
#include "build/options/select_tool.h"
#include "build/options/tool_options.h"
#include "build/options/utility_dialogs.h"
#include "build/tools/installed_tools.h"
#include "frame/main_window.h"
#include "project/model/current_project.h"
#include "resources/commands.h"

namespace vurl {
namespace {

void SetUpOneOf(ToolList& tools) {
    if (ToolDefinition* tool = SelectTool(tools)) EditDefaultToolOptions(*tool);
}

}  // namespace

bool SetupToolCommand(int id) {
    ProjectRecord& project = CurrentProject();
    const HWND owner = MainWindow();
    switch (id) {
        case IDM_SETUP_COMPILER: SetUpOneOf(CompilerList()); break;
        case IDM_SETUP_ASSEMBLER: SetUpOneOf(AssemblerList()); break;
        case IDM_SETUP_LINKER: EditLinkerOptions(); break;
        case IDM_SETUP_BUILDER: ConfigureBuilder(); break;
        case IDM_SETUP_QHEX: EditHexConverterOptions(owner, project.qhex.settings); break;
        case IDM_SETUP_QOBJ: EditObjInspectorOptions(owner, project.qobj); break;
        case IDM_SETUP_QPRD: EditDebugInfoOptions(owner, project.qprd); break;
        case IDM_SETUP_QLABS: EditAbsListerOptions(owner, project.qlabs.settings); break;
        case IDM_SETUP_QV695: EditIeee695Options(owner, project.qv695.settings); break;
        case IDM_SETUP_QVDWARF: EditDwarfConverterOptions(owner, project.qvdwarf.settings); break;
        case IDM_DEBUGGER_OPTIONS: EditDebuggerOptions(owner, 0); break;
        case IDM_DEBUGGER1_OPTIONS: EditDebuggerOptions(owner, 1); break;
        case IDM_DEBUGGER_APPLICATION: SetDebugger(0); break;
        case IDM_DEBUGGER1_APPLICATION: SetDebugger(1); break;
        default: return false;
    }
    return true;
}

bool RunToolCommand(int id) {
    switch (id) {
        case IDM_DEBUGGER: StartDebugger(0); break;
        case IDM_DEBUGGER1: StartDebugger(1); break;
        case IDM_COMMAND_SHELL: OpenCommandShell(); break;
        case IDM_EXPLORER: StartDetachedProcess("explorer.exe"); break;
        default: return false;
    }
    return true;
}

}  // namespace vurl
