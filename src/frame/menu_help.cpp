/*
 * Turns the number of a command or a menu into its one line of help text. A constant table pairs
 * numbers with texts, and MenuHelp walks it from the top and hands back the text of the first row
 * that matches. There is no state to set up or release: the texts are string literals, so a
 * returned view stays valid for the whole run of the program.
 */
#include "frame/menu_help.h"

#include <algorithm>

#include "resources/commands.h"

namespace vurl {
namespace {

// One row of the table. The text is a view of a literal, so the whole table can be built at
// compile time and a lookup copies nothing.
struct HelpLine {
    // Menus and commands share this one set of numbers. If two rows had the same number, the later
    // one would never be found.
    int id;
    // Handed back as it stands: the blanks at either end belong to the text, and MenuHelp does not
    // trim them.
    std::string_view text;
};

// The lookup is a plain scan, so rows need no sorting and a new one can go anywhere. A command
// without a row is no error; it gets an empty line.
constexpr HelpLine kMenuHelpTable[] = {
    {IDH_FILE_MENU, " File Menu "},
    {IDH_FILE_TYPE_MENU, " Set Default File Type "},
    {IDH_EDIT_MENU, " Edit Menu "},
    {IDH_OPTIONS_MENU, " Select Options "},
    {IDH_PROJECT_MENU, " Project Options "},
    {IDH_SETUP_MENU, " Setup Menu "},
    {IDH_COLORS_MENU, " Select Colors "},
    {IDH_ERRORS_MENU, " Errors Menu "},
    {IDM_BROWSE_TOOLS, " Tools Browser"},
    {IDH_WINDOW_MENU, " Setup Window Display "},
    {IDM_FILE_FIND, " Find File "},
    {IDM_FILE_GREP, " Grep in Files "},
    {IDM_NEW, " New File "},
    {IDM_OPEN, " Open File "},
    {IDM_OPEN_READ_ONLY, " Load File (Read only) "},
    {IDM_SAVE, " Save File "},
    {IDM_SAVE_ALL, " Save All Files .."},
    {IDM_SAVE_AS, " Save File As .."},
    {IDM_ADD_TO_PROJECT, " Add (Active Window/file) to Project .."},
    {IDM_REMOVE_FROM_PROJECT, " Remove (Active Window/file) from Project .."},
    {IDM_PRINT, " Print File "},
    {IDM_TYPE_C, " Set Default Type to C "},
    {IDM_TYPE_HEADER, " Set Default Type to Header file "},
    {IDM_TYPE_ASSEMBLER, " Set Default Type to Assembler "},
    {IDM_TYPE_LINK, " Set Default Type to Link Command "},
    {IDM_TYPE_UNDEFINED, " Set Default Type to Undefined "},
    {IDM_CUT, " Cut "},
    {IDM_COPY, " Copy "},
    {IDM_PASTE, " Paste "},
    {IDM_DELETE, " Delete "},
    {IDM_REPLACE, " Replace with ClipBoard "},
    {IDM_SEARCH, " Search String "},
    {IDM_SEARCH_NEXT, " Search String Forward "},
    {IDM_SEARCH_PREVIOUS, " Search String Backwards "},
    {IDM_INSERT_FILE, " Insert File "},
    {IDM_AUTO_SAVE, " Save file before Assemble/Compile"},
    {IDM_FONT, " Select Fonts "},
    {IDM_WORKING_DIRECTORY, " Set Working Directory "},
    {IDM_KEY_BINDING, " Function Keys Bindings "},
    {IDM_ABOUT, " About Vurl "},
    {IDM_EXIT, " Exit Vurl "},
    {IDM_SAVE_CONFIG, " Save Config "},
    {IDM_SAVE_CONFIG_ON_EXIT, " Save Config on Exit "},
    {IDM_SYNTAX_COLORING, " Toggle Syntax Coloring "},
    {IDM_AUTO_ERRORS, " Automatic Errors Toggle "},
    {IDM_ABSOLUTE_NAMES, " Force file names to Absolute Path "},
    {IDM_SHOW_SUBPROCESSES, " Show Sub Processes "},
    {IDM_TREE_TIPS, " Show Tips "},
    {IDM_LOAD_PROJECT, " Load Project "},
    {IDM_NEW_APPLICATION, " New Project "},
    {IDM_SAVE_PROJECT, " Save Project "},
    {IDM_SAVE_PROJECT_AS, " Save Project As .. "},
    {IDM_ADD_FILE, " Add File To Project .. "},
    {IDM_REMOVE_FILE, " Remove File From Project .. "},
    {IDM_BUILD, " Build Project .. "},
    {IDM_CONFIGURE_BUILD, " Configure Build for Project .. "},
    {IDM_MAKE, " Initiate Make command for Project .. "},
    {IDM_BROWSE_PROJECT, " Browse Project .. "},
    {IDM_CLOSE_PROJECT, " Quit Project .. "},
    {IDM_CONFIGURE_TOOLS, " Configure Tools "},
    {IDM_CALL_EDITOR, " Call Editor "},
    {IDM_ASSEMBLE, " Assemble "},
    {IDM_COMPILE, " Compile "},
    {IDM_COMPILE_FILE, " Compile "},
    {IDM_COMPILE_WITH_DEBUG, " Compile with Debug "},
    {IDM_LINK, " Link "},
    {IDM_UTILITY1, " Run Utility 1"},
    {IDM_UTILITY2, " Run Utility 1"},
    {IDM_UTILITY3, " Run Utility 1"},
    {IDM_MAKE_COMMAND, " Run Make Command"},
    {IDM_DEBUGGER, " Call Debugger "},
    {IDM_DEBUGGER1, " Call Debugger "},
    {IDM_COMMAND_SHELL, " Start a DOS Shell "},
    {IDM_EXPLORER, " Start Windows Explorer "},
    {IDM_CASCADE, " Cascade Windows "},
    {IDM_TILE_HORIZONTALLY, " Tile Windows Horizontaly "},
    {IDM_TILE_VERTICALLY, " Tile Windows Verticaly "},
    {IDM_SHOW_OUTPUT_PANE, "Toggle Error Window "},
    {IDM_FIRST_ERROR, " Show First Error "},
    {IDM_LAST_ERROR, " Show Last Error "},
    {IDM_NEXT_ERROR, " Show Next Error "},
    {IDM_PREVIOUS_ERROR, " Show Previous Error "},
    {IDM_MISRA_FIRST, " Show Misra First Error "},
    {IDM_MISRA_LAST, " Show Misra Last Error "},
    {IDM_MISRA_NEXT, " Show Misra Next Error "},
    {IDM_MISRA_PREVIOUS, " Show Misra Previous Error "},
};

}  // namespace

// IDM_CUT, for example, gives " Cut ", and a number that has no row gives an empty view. Both come
// from literals, so data() of the result is also a terminated string.
std::string_view MenuHelp(int id) {
    // The projection compares the id of each row with the number sought, so no HelpLine has to be
    // made up for the search.
    const auto line = std::ranges::find(kMenuHelpTable, id, &HelpLine::id);
    // The end of the table stands for no match and must not be dereferenced, so it is tested
    // before the text is read.
    return line == std::end(kMenuHelpTable) ? "" : line->text;
}

}  // namespace vurl
