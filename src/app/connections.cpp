/*
 * Ties the areas of the program together at start-up, so that the editor, for instance, can ask
 * the project about a symbol without including its headers. Each helper takes the callbacks of one
 * area and connects them to a function of another, or to a small lambda where arguments have to be
 * added or a message put together. CreateFrame calls ConnectAreas before it loads the target DLL
 * and creates the main window, so the callbacks are in place before the first message of that
 * window arrives.
 */
#include "app/connections.h"

#include <algorithm>

#include "app/message_loop.h"
#include "app/tree_commands.h"
#include "base/text.h"
#include "base/win/files.h"
#include "build/error_window.h"
#include "build/linkfile/hot_spots.h"
#include "build/options/debuggers.h"
#include "build/options/tool_options.h"
#include "build/plugins/external_command.h"
#include "build/plugins/misra_checker.h"
#include "editor/call_tips.h"
#include "editor/edit_commands.h"
#include "editor/edit_files.h"
#include "editor/edit_host.h"
#include "editor/edit_window.h"
#include "frame/directory_dialogs.h"
#include "frame/message_boxes.h"
#include "frame/output_pane.h"
#include "project/analysis/definitions.h"
#include "project/analysis/symbol_lookup.h"
#include "project/browser/directory_items.h"
#include "project/browser/file_properties.h"
#include "project/browser/tool_view.h"
#include "project/browser/tree_host.h"
#include "project/file_status.h"
#include "project/lifecycle.h"
#include "project/model/current_project.h"
#include "project/project_store.h"

namespace vurl {
namespace {

void ConnectFiles() {
    onLeftoversKept.Connect([](const std::vector<std::string>& leftovers) {
        // A single file is named within the sentence; two or more go to the list below. An empty
        // list would be announced as 0 files, so the callback needs at least one name.
        if (leftovers.size() == 1) {
            VurlMultInfo("A save that was cut short left the file ", leftovers.front(),
                         "\nIt may hold text that no other file has: look at it, and delete it once you "
                         "no longer need it.");
            return;
        }
        // A box taller than the screen would hide its button.
        constexpr size_t kNamed = 20;
        std::string names;
        // With 23 leftovers this lists 20 names and the line after it says "and 3 more beside
        // them"; with exactly 20 they are all listed and that line is left out.
        for (size_t index = 0; index < std::min(leftovers.size(), kNamed); ++index)
            names += CatStrings('\n', leftovers[index]);
        if (leftovers.size() > kNamed)
            names += CatStrings("\nand ", leftovers.size() - kNamed, " more beside them");
        VurlMultInfo("Saves that were cut short left ", leftovers.size(), " files:", names,
                     "\nThey may hold text that no other file has: look at them, and delete each once "
                     "you no longer need it.");
    });
}

void ConnectProject() {
    onFileSaved.Connect(MarkSavedFileInProject);
    onWorkingDirectorySet.Connect(SetProjectDirectory);
    onShowEditProperties.Connect(ShowEditProperties);
}

void ConnectAnalysis() {
    onGetFunctionSignature.Connect(
        [](std::string_view name) { return GetFunctionSignature(CurrentProject(), name); });
    onIsKnownSymbol.Connect(IsKnownSymbol);
    onGotoSymbolDefinition.Connect(GotoSymbolDefinition);
}

void ConnectLinkFile() {
    onLkfHotspotClick.Connect(LkfHotspotClick);
}

void ConnectBuild() {
    onProjectLoading.Connect(ClearErrors);
    onEditFileOptions.Connect(EditFileOptions);
}

void ConnectBrowser() {
    onTreeCommand.Connect(TreeCommand);
    onEditTreeItem.Connect(EditTreeItem);
    onStartDebugger.Connect(StartDebugger);
}

void ConnectPlugins() {
    SetPaneMaker(OutputTab::UserCommand, CreateUserPane);
    onUserPaneNotify.Connect(ParserShowError);
    // Messages that arrive while an external command runs get the same turn as in the main loop,
    // so accelerators still work and the toolbar is still updated.
    onMessageDuringCommand.Connect(HandleMessage);

    isMisraAvailable.Connect(MisraAvailable);
    onProjectLoaded.Connect(MisraProjectLoaded);
    onProjectSaved.Connect(MisraProjectSaved);
    // The lambdas supply the flag, as opening and closing share one function.
    onProjectOpened.Connect([] { EnableMisraItems(true); });
    onProjectClosed.Connect([] { EnableMisraItems(false); });
}

}  // namespace

void ConnectAreas() {
    ConnectFiles();
    ConnectProject();
    ConnectLinkFile();
    ConnectAnalysis();
    ConnectBuild();
    ConnectBrowser();
    ConnectPlugins();
}

}  // namespace vurl
