/*
 * Builds the application in the order its parts depend on each other, and takes it down again.
 * StartUp goes from the editor library and the main window through window classes, menus,
 * configuration and toolchain to the visible frame, with the splash naming the current step. The
 * stages that return bool end the start with false at the first failure. At the end the file on
 * the command line is opened, or the tips if there is none to open. ShutDown runs after the
 * message loop has ended.
 */
#include "app/start_up.h"

#include <commctrl.h>

#include "app/command_line.h"
#include "app/connections.h"
#include "app/function_keys.h"
#include "app/main_window_proc.h"
#include "app/option_files.h"
#include "base/paths.h"
#include "base/win/guard.h"
#include "build/error_window.h"
#include "build/linkfile/insert_commands.h"
#include "build/plugins/misra_checker.h"
#include "build/plugins/parser_plugins.h"
#include "build/runner/toolchain_queries.h"
#include "build/tools/file_classes.h"
#include "build/tools/installed_tools.h"
#include "editor/edit_files.h"
#include "editor/edit_host.h"
#include "editor/edit_window.h"
#include "editor/tab_strip.h"
#include "frame/custom_controls.h"
#include "frame/key_bindings.h"
#include "frame/main_window.h"
#include "frame/message_boxes.h"
#include "frame/options.h"
#include "frame/output_pane.h"
#include "frame/popup_menus.h"
#include "frame/splash.h"
#include "frame/status_bar.h"
#include "frame/target_dll.h"
#include "frame/toolbar.h"
#include "frame/user_config.h"
#include "frame/web_menu.h"
#include "frame/window_classes.h"
#include "project/browser/associations.h"
#include "project/browser/project_pane.h"
#include "project/browser/tree_images.h"
#include "project/default_project.h"
#include "project/lifecycle.h"
#include "project/targets/targets.h"
#include "resources/commands.h"
#include "search/result_pane.h"

namespace vurl {
namespace {

// Long enough to read the splash. Loading the file associations takes the second pause's place.
constexpr DWORD kSplashPauseMs = 500;
constexpr DWORD kSplashLingerMs = 2000;

// It stays loaded for the life of the process.
void LoadScintilla() {
    // Loading the DLL registers the Scintilla window class, so it has to come before the first
    // editor is created. Without it the process ends, as there would be nothing to edit in.
    if (LoadLibraryA("SciLexer.dll")) return;
    VurlError("MISSING SCILEXER.DLL");
    EndProcess(ExitCode::NoScintilla);
}

bool CreateFrame(const HostArguments& arguments) {
    // The settings are stored first because later steps ask for them through functions such as
    // InstallDirectory.
    KeepHostSettings(arguments.settings);
    // The suffixes come as one text: "a;b" adds two entries, "a" and "b".
    for (const std::string_view suffix : Split(arguments.targetSuffixes, ";")) {
        Installed().targetSuffixes.emplace_back(suffix);
    }
    ConnectAreas();
    // Each part runs only if the one before succeeded. The class has to be registered before the
    // window is created from it; a later instance skips the registration and goes straight to the
    // window.
    return LoadTargetDll(arguments.targetDll) &&
           (!arguments.firstInstance || RegisterMainClass(Guarded<MainWndProc>)) && CreateMainWindow();
}

bool RegisterClasses() {
    SplashStatus("Loading Common Controls");
    InitCommonControls();

    SplashStatus("Registering Window Classes");
    using Step = bool (*)();
    // The steps share one signature, so a table can run them in order. LoadOptionFiles belongs
    // here as it too can fail; it changes menu texts, which needs the main window made by
    // CreateFrame.
    constexpr Step kSteps[] = {
        RegisterEditHostClass, RegisterEditTabClass, RegisterTabbedClass,     RegisterNumEditClass,
        RegisterHexEditClass,  RegisterEditClasses,  RegisterTabbedHostClass, RegisterErrorClass,
        RegisterResultPanes,   RegisterGroup3dClass, RegisterOptEditClass,    RegisterSelectBoxClass,
        LoadOptionFiles,
    };
    for (const Step step : kSteps) {
        if (!step()) return false;
    }
    ScanParserDlls();
    return true;
}

bool LoadMenusAndImages() {
    SplashStatus("Loading PopUp Menus");
    LoadPopupMenus();
    // This option is read ahead of the rest of the configuration because the next line already
    // depends on it.
    ReadAssociationsOption();
    if (IsOn(Option::LoadAssociations)) LoadFileAssociations();

    SplashStatus("Checking Web Access");
    AddWebSiteItem();

    SplashStatus("Initializing Image List");
    CreateTreeImageList();

    SplashStatus("Initializing Properties");
    RegisterTreeClass();
    if (LoadLkfPopupMenu()) return true;
    VurlError("Can't Init LKF Interface");
    return false;
}

void LoadConfiguration() {
    SplashStatus("Get System Values");

    SplashStatus("Get Configuration");
    LoadUserConfig();
    CreateToolbar();
    CreateStatusBar();

    SplashStatus("Get Key Bindings");
    LoadKeyBindings();
}

void SizeMainWindow() {
    SplashStatus("Sizing Main Window");
    // A true result asks for the window to be maximized.
    if (ReadWindowPlacement()) SendMessageA(MainWindow(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    // Loading the associations has already taken time if that option is on, so the splash is held
    // longer only when it is off.
    if (!IsOn(Option::LoadAssociations)) Sleep(kSplashLingerMs);
    if (!TargetHelpFile().empty()) {
        // MF_BYCOMMAND makes IDM_HELP_C the item to insert before, so the target's help stands
        // directly above the C help.
        InsertMenuA(MainMenu(BarMenu::Help), IDM_HELP_C, MF_BYCOMMAND, IDM_HELP_TARGET, "On &Target");
    }
}

bool LoadToolchain() {
    SplashStatus("Building Default Project");
    if (!LoadDefaultToolCommands()) {
        VurlError("Can't Load Config Information");
        return false;
    }

    SplashStatus("Get Compiler Paths");
    GetCompilerPaths();
    BuildTargetMenu();
    return true;
}

void AddMisraMenu(bool installed) {
    // The menu is there without the checker too, but grayed.
    if (!installed) return AddGrayMisraMenu();
    SplashStatus("Checking MISRA C Checker Installation");
    LoadMisraChecker();
}

void ShowFrame() {
    SplashStatus("Setting Filters");
    InstallFunctionKeyHook();

    SplashStatus("Loading Accelerators");
    // The splash goes before the main window appears, so the two are not on the screen together.
    CloseSplash();
    ShowWindow(MainWindow(), SW_SHOW);
    CreateEditHost();
    CursorStd();
}

bool OpenCommandLineFile(std::string_view commandLine) {
    const std::string path = CommandLineFile(commandLine, InstallDirectory());
    // Sources and headers open in an editor, without a project. A path of any other kind has to be
    // a project file, or the result is false and StartUp shows the tips.
    if (IsCName(path) || IsSName(path) || IsHeaderName(path)) {
        OpenEditFile(FileNamePart(path), path, EditMode::Editable, 1);
        return true;
    }
    if (!IsProjectName(path)) return false;
    OpenProject(path);
    return true;
}

}  // namespace

bool StartUp(const HostArguments& arguments) {
    LoadScintilla();
    if (!CreateFrame(arguments)) return false;
    ShowSplash();
    Sleep(kSplashPauseMs);

    // The classes come first, since the later stages create windows from them.
    if (!RegisterClasses() || !LoadMenusAndImages()) return false;
    LoadConfiguration();
    SizeMainWindow();
    // This runs after LoadOptionFiles has filled the tool lists, and before a project from the
    // command line can be opened.
    if (!LoadToolchain()) return false;
    AddMisraMenu(arguments.misraInstalled);
    ShowFrame();
    if (!OpenCommandLineFile(arguments.commandLine)) {
        OpenEditFile("Tips for Vurl", "vurl.tip", EditMode::ReadOnly);
    }
    return true;
}

void ShutDown() {
    DestroyTreeImageList();
    // Windows refuses to unregister a class that still has windows. By now the main window has
    // been destroyed, as its WM_DESTROY is what posts the quit message.
    UnregisterWindowClasses();
    FreeTargetDll();
}

}  // namespace vurl
