/*
 * Keeps the main menu in step with the open project and maintains the list of recent projects.
 * That list is stored in the user configuration under keys counted from 1, the most recent first,
 * and a menu item finds its path by its position in it. AddRecentProject changes only the stored
 * list, so RefreshRecentProjectsMenu has to follow before the items agree with it again.
 */
#include "project/project_menu.h"

#include <utility>

#include "editor/edit_tabs.h"
#include "frame/main_window.h"
#include "frame/toolbar.h"
#include "frame/user_config.h"
#include "project/model/current_project.h"
#include "project/targets/targets.h"
#include "resources/commands.h"

namespace vurl {
namespace {

constexpr char kRecentSection[] = "Projects";
// One project for each command id of the range, both ends included.
constexpr size_t kMostRecentProjects = IDM_RECENT_LAST - IDM_RECENT_FIRST + 1;

constexpr int kProjectItems[] = {
    IDM_SAVE_PROJECT,      IDM_SAVE_PROJECT_AS,      IDM_CLEAN_PROJECT, IDM_CLEAN_ANALYSIS,
    IDM_WORKING_DIRECTORY, IDM_PREPROCESS_ASSEMBLER, IDM_ADD_FILE,      IDM_DEPENDENCIES,
    IDM_CLOSE_PROJECT,     IDM_COMPILE_FILE,         IDM_MAKE,          IDM_BUILD,
    IDM_REBUILD_ALL,
};

bool recentProjectsListed;
// The separator survives a refresh, which deletes items by the ids of the recent projects, so it
// must be appended only once.
bool separatorAdded;

// The most recent first.
StringList RecentProjects(const Profile& config) {
    StringList paths;
    while (paths.size() < kMostRecentProjects) {
        std::string path = config.Read(kRecentSection, std::to_string(paths.size() + 1));
        // The first empty key ends the list: if key 3 is empty, key 4 is not looked at.
        if (path.empty()) break;
        paths.push_back(std::move(path));
    }
    return paths;
}

// A single '&' would underline the next character.
std::string AsMenuText(std::string_view path) {
    std::string text;
    for (const char c : path) text.append(c == '&' ? 2 : 1, c);
    return text;
}

}  // namespace

void EnableProjectItems() {
    for (const int id : kProjectItems) EnableCommand(MainMenu(), id, IsProjectOpen());
    CheckCommand(MainMenu(), IDM_PREPROCESS_ASSEMBLER, CurrentProject().assemblerPreprocess);
    // Enabled on every call, so that graying done for an earlier project does not last into one
    // without a target.
    EnableCommand(MainMenu(), IDM_CREATE_LINK_FILE, true);
    if (CurrentProject().target) GrayCreateCommandFile();
    EnableProjectTools();
}

void EnableProjectFileItems() {
    for (const int id : {IDM_ADD_TO_PROJECT, IDM_REMOVE_FROM_PROJECT}) {
        EnableCommand(MainMenu(), id, GetActiveEdit() != nullptr);
    }
}

void EnableProjectTools() {
    const ProjectRecord& project = CurrentProject();
    EnableCommand(MainMenu(), IDM_DEBUGGER, !project.debuggers[0].command.empty());
    EnableCommand(MainMenu(), IDM_DEBUGGER1, !project.debuggers[1].command.empty());
    EnableCommand(MainMenu(), IDM_EXTERNAL_COMMAND, !project.externalTool.commandLine.empty());
    EnableRunToolButtons();
}

void AddRecentProject(std::string_view path) {
    // A list that cannot be kept is not worth a message at every load.
    static_cast<void>(UpdateUserConfig([path](Profile& config) {
        StringList paths = RecentProjects(config);
        // Removing the path before it goes in front moves a known project up instead of listing it
        // twice. The comparison is exact, so a different case makes another entry. The limit of
        // the loop below drops the oldest.
        std::erase(paths, path);
        paths.emplace(paths.begin(), path);
        for (size_t index = 0; index < paths.size() && index < kMostRecentProjects; ++index) {
            config.Write(kRecentSection, std::to_string(index + 1), paths[index]);
        }
    }));
}

void RefreshRecentProjectsMenu() {
    const HMENU menu = MainMenu(BarMenu::Project);
    for (int id = IDM_RECENT_FIRST; id <= IDM_RECENT_LAST; ++id) DeleteMenu(menu, id, MF_BYCOMMAND);

    int count = 0;
    for (const std::string& path : RecentProjects(UserConfig())) {
        if (!std::exchange(separatorAdded, true)) AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        // The id is taken before the count rises and the label after it, so the first item has
        // IDM_RECENT_FIRST and is labelled 1.
        const int id = IDM_RECENT_FIRST + count++;
        AppendMenuA(menu, MF_STRING, id, CatStrings('&', count, ' ', AsMenuText(path)).c_str());
    }
    recentProjectsListed = true;
}

void BuildRecentProjectsMenu() {
    if (!recentProjectsListed) RefreshRecentProjectsMenu();
}

std::string RecentProject(int id) {
    // The reverse of the numbering in the menu: IDM_RECENT_FIRST + 2 reads key 3.
    return UserConfig().Read(kRecentSection, std::to_string(id - IDM_RECENT_FIRST + 1), "ERROR.PRJ");
}

}  // namespace vurl
