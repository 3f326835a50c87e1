#include "app/tree_commands.h"

#include "build/engine.h"
#include "build/linkfile/link_file_commands.h"
#include "build/options/builder_dialog.h"
#include "build/options/debuggers.h"
#include "build/options/defines_dialog.h"
#include "build/options/librarian.h"
#include "build/options/linker_dialog.h"
#include "build/options/select_tool.h"
#include "build/options/tool_options.h"
#include "build/options/utility_dialogs.h"
#include "build/plugins/external_command_dialog.h"
#include "build/plugins/misra_checker.h"
#include "build/tools/installed_tools.h"
#include "build/utility_steps.h"
#include "frame/main_window.h"
#include "project/analysis/data_view.h"
#include "project/browser/directory_commands.h"
#include "project/browser/directory_items.h"
#include "project/browser/file_properties.h"
#include "project/browser/file_view.h"
#include "project/browser/item_files.h"
#include "project/browser/list_dialogs.h"
#include "project/browser/project_pane.h"
#include "project/browser/tool_view.h"
#include "project/documents.h"
#include "project/file_status.h"
#include "project/groups.h"
#include "project/lifecycle.h"
#include "project/model/current_project.h"
#include "project/project_files.h"
#include "project/targets/generated_files.h"
#include "project/targets/targets.h"
#include "resources/browser.h"
#include "search/searches.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;

void ChooseFileTool(ProjectFile& file, ToolList& tools) {
    ToolDefinition* tool = SelectTool(tools, file.tool);
    if (!tool || tool == file.tool) return;
    file.tool = tool;
    file.unknownTool.clear();
    file.command.clear();
    file.userFlags.clear();
    SetProjectModified();
    MarkFile(file);
}

void ChangeTarget() {
    if (const auto target = SelectTarget()) ApplyTargetChange(*target);
}

// A function's label is its signature.
void SearchForSymbol(std::string_view label) {
    SearchProjectFiles(label.substr(0, label.find('(')), true);
}

// The dialog of a file's or a group's documents belongs to the pane, the project's to the main window.
void AddDocument(HTREEITEM item) {
    const HWND pane = GetParent(FileViewTree().Handle());
    if (ProjectFile* file = FileOfItem(item)) return AddDocToFile(pane, *file);
    if (ProjectGroup* group = GroupOfItem(item)) return AddDocToGroup(pane, *group);
    AddDocToProject(MainWindow());
}

void RemoveItem(const TreeItem& item) {
    if (ProjectFile* file = FindFileByItem(item.handle)) return RemoveProjectFile(*file);
    switch (item.Kind()) {
        case Kind::Header: RemoveProjectHeader(*FindListNodeByItem(item.handle)); break;
        case Kind::Library: RemoveProjectLibrary(*FindListNodeByItem(item.handle)); break;
        case Kind::Document: RemoveDocItem(*ScopeOfItem(item.handle), item.Label()); break;
        default: DeleteTreeFile(item); break;
    }
}

bool ChangesWhatIsLinked(int id, Kind kind) {
    if (id == IDT_REMOVE) return IsFileKind(kind);
    return id == IDT_IGNORE || id == IDT_ADD_FILE || id == IDT_GROUP_ADD_FILE || id == IDT_ADD_LIBRARY ||
           id == IDT_LIBRARY_REMOVE;
}

void UpdateDirectories(const TreeItem& item) {
    if (item.Kind() != Kind::ProjectDirectory) {
        EditSearchPaths(item.handle);
    } else if (CurrentProject().directoryGiven) {
        ChangeProjectDirectory();
    }
}

void ProjectItemCommand(int id) {
    switch (id) {
        case IDT_PROJECT_ADD_FILE:
        case IDT_ADD_FILE: AddFilesToProject(MainWindow()); break;
        case IDT_ADD_HEADER: AddHeadersToProject(MainWindow()); break;
        case IDT_ADD_LIBRARY: AddLibrariesToProject(MainWindow()); break;
        case IDT_ADD_GROUP: NewGroup(nullptr); break;
        case IDT_SAVE: SaveProject(); break;
        case IDT_SAVE_AS: SaveProjectAs(); break;
        case IDT_MAKE: BuildProject(BuildMode::Make); break;
        case IDT_BUILD: BuildProject(BuildMode::Build); break;
        case IDT_REBUILD_ALL: RebuildProject(); break;
        case IDT_MISRA_PROJECT:
        case IDT_MISRA_SEPARATELY: MisraCheckProject(id == IDT_MISRA_SEPARATELY); break;
        case IDT_MARK_ALL:
        case IDT_MARK_FILES_ONLY: MarkProjectFiles(id == IDT_MARK_ALL); break;
        case IDT_TOUCH_ALL:
        case IDT_TOUCH_FILES_ONLY: TouchGroupFiles(id == IDT_TOUCH_ALL); break;
        case IDT_SET_LISTING_DIR: EditListingDirectory(); break;
        case IDT_OPEN_LISTING_DIR: ExploreListingDir(); break;
        case IDT_SET_OBJECT_DIR: EditObjectDirectory(); break;
        case IDT_OPEN_OBJECT_DIR: ExploreObjectDir(); break;
        case IDT_COMMAND_FILE: OpenLinkFile(); break;
        case IDT_SELECT_COMMAND_FILE: SelectLinkFile(); break;
        case IDT_COMMAND_FILE_MANUAL: MakeLinkFileManual(); break;
        case IDT_COMMAND_FILE_AUTOMATIC: MakeLinkFileAutomatic(); break;
        default: break;
    }
}

// Each of the next four is false for a command that is not one of its own.

bool GroupCommand(int id, ProjectGroup& group) {
    switch (id) {
        case IDT_GROUP_ADD_FILE: AddFilesToGroup(MainWindow(), group); break;
        case IDT_GROUP_ADD_GROUP: NewGroup(&group); break;
        case IDT_GROUP_MAKE: MakeGroupSources(group); break;
        case IDT_GROUP_MARK: MarkGroup(group); break;
        case IDT_GROUP_TOUCH: TouchGroup(group); break;
        case IDT_GROUP_C_OPTIONS: EditGroupOptions(FileViewTree().Handle(), group, ToolKind::Compiler); break;
        case IDT_GROUP_S_OPTIONS:
            EditGroupOptions(FileViewTree().Handle(), group, ToolKind::Assembler);
            break;
        case IDT_GROUP_RENAME: RenameGroup(group); break;
        case IDT_GROUP_REMOVE: RemoveGroup(group); break;
        default: return false;
    }
    return true;
}

bool SourceFileCommand(int id, ProjectFile& file) {
    switch (id) {
        case IDT_COMPILE: CompileProjectFile(file); break;
        case IDT_MISRA_FILE: MisraCheckFile(file.path); break;
        case IDT_MARK: MarkFile(file); break;
        case IDT_TOUCH: TouchFile(file); break;
        case IDT_IGNORE: ToggleFileExcluded(file); break;
        case IDT_RESTORE_BACKUP: RestoreBackup(file); break;
        case IDT_FILE_PROPERTIES: ShowFileProperties(file); break;
        case IDT_FILE_OPTIONS: EditFileOptions(MainWindow(), file); break;
        case IDT_FILE_DEFINES: EditDefines(file); break;
        default: return false;
    }
    return true;
}

bool PathCommand(int id, const std::string& path) {
    switch (id) {
        case IDT_INSPECT_OBJECT: RunUtility(Utility::ObjInspector, path); break;
        case IDT_SHOW_DEBUG: RunUtility(Utility::DebugInfoExaminer, path); break;
        case IDT_HEX_RECORDS: RunUtility(Utility::HexConverter, path); break;
        case IDT_ABSOLUTE_LISTINGS: RunUtility(Utility::AbsLister, path); break;
        case IDT_IEEE_OUTPUT: RunUtility(Utility::Ieee695Converter, path); break;
        case IDT_DWARF_OUTPUT: RunUtility(Utility::DwarfConverter, path); break;
        case IDT_DEBUG_FILE: DebugFile(path); break;
        case IDT_PATH_PROPERTIES: ShowPathProperties(MainWindow(), path); break;
        case IDT_OUTPUT_PROPERTIES: ShowLibraryProperties(LowerCase(path)); break;
        case IDT_LIBRARY_MODULES:
        case IDT_OUTPUT_MODULES: ListLibraryModules(path); break;
        case IDT_LIBRARY_SYMBOLS:
        case IDT_OUTPUT_SYMBOLS: ListLibrarySymbols(path); break;
        default: return false;
    }
    return true;
}

bool ItemCommand(int id, const TreeItem& item) {
    switch (id) {
        case IDT_OPEN: OpenItemFile(item); break;
        case IDT_EDIT: EditItemPath(item); break;
        case IDT_LOAD: EditItemPath(item, EditMode::ReadOnly); break;
        case IDT_HEADER_EDIT: EditItemFile(item); break;
        case IDT_HEADER_LOAD: EditItemFile(item, EditMode::ReadOnly); break;
        case IDT_REMOVE:
        case IDT_HEADER_REMOVE:
        case IDT_LIBRARY_REMOVE: RemoveItem(item); break;
        case IDT_HEADER_PROPERTIES:
        case IDT_LIBRARY_PROPERTIES: ShowNodeProperties(*FindListNodeByItem(item.handle)); break;
        case IDT_ADD_DOCUMENT:
        case IDT_FILE_DOCUMENT:
        case IDT_GROUP_DOCUMENT:
        case IDT_PROJECT_DOCUMENT: AddDocument(item.handle); break;
        case IDT_REFRESH_DIRECTORY: RefreshDirectoryItem(item.handle); break;
        case IDT_REFRESH_PATHS: RefreshPathsItem(item.handle); break;
        case IDT_UPDATE: UpdateDirectories(item); break;
        case IDT_FILTER: EditTreeFilter(item.handle); break;
        // A tool's first child stands for its options.
        case IDT_TOOL_OPTIONS: EditTreeItem({item.tree, item.tree.Children(item.handle).front()}); break;
        case IDT_EXTENSIONS: EditToolExtensions(*ToolOfItem(item.handle)); break;
        case IDT_SEARCH_FUNCTION:
        case IDT_SEARCH_VARIABLE: SearchForSymbol(item.Label()); break;
        case IDT_GOTO_FUNCTION:
        case IDT_GOTO_VARIABLE:
        case IDT_GOTO_FILE_FUNCTION:
        case IDT_GOTO_FILE_VARIABLE: GotoSymbolFromItem(item); break;
        case IDT_FUNCTION_PROPERTIES:
        case IDT_VARIABLE_PROPERTIES:
        case IDT_FILE_FUNCTION_PROPERTIES:
        case IDT_FILE_VARIABLE_PROPERTIES: SymbolPropertiesFromItem(item); break;
        default: return false;
    }
    return true;
}

void EditToolItem(const TreeItem& item) {
    ProjectRecord& project = CurrentProject();
    const HWND owner = MainWindow();
    switch (item.Kind()) {
        case Kind::CompilerOptions:
        case Kind::AssemblerOptions: EditDefaultToolOptions(*ToolOfItem(item.handle)); break;
        case Kind::Extensions: EditToolExtensions(*ToolOfItem(item.handle)); break;
        case Kind::LinkerOptions: EditLinkerOptions(); break;
        case Kind::CommandFile: OpenLinkFile(); break;
        case Kind::CreateCommandFile: NewLinkFileFromChip(); break;
        case Kind::LibrarianOptions: EditLibrarian(); break;
        case Kind::BuilderOptions: ConfigureBuilder(); break;
        case Kind::ObjInspectorOptions: EditObjInspectorOptions(owner, project.qobj); break;
        case Kind::DebugInfoOptions: EditDebugInfoOptions(owner, project.qprd); break;
        case Kind::HexConverterOptions: EditHexConverterOptions(owner, project.qhex.settings); break;
        case Kind::AbsListerOptions: EditAbsListerOptions(owner, project.qlabs.settings); break;
        case Kind::Ieee695Options: EditIeee695Options(owner, project.qv695.settings); break;
        case Kind::DwarfConverterOptions: EditDwarfConverterOptions(owner, project.qvdwarf.settings); break;
        case Kind::FirstDebugger: SetDebugger(0); break;
        case Kind::SecondDebugger: SetDebugger(1); break;
        case Kind::FirstDebuggerOptions: EditDebuggerOptions(owner, 0); break;
        case Kind::SecondDebuggerOptions: EditDebuggerOptions(owner, 1); break;
        case Kind::ExternalCommandOptions: ExternalCommandDialog(); break;
        case Kind::MisraOptions: MisraOptions(); break;
        default: break;
    }
}

}  // namespace

void TreeCommand(int id, const TreeItem& item) {
    ProjectGroup* group = FindGroupByItem(item.handle);
    ProjectFile* file = FindFileByItem(item.handle);
    const Kind kind = item.Kind();
    const bool done = (group && GroupCommand(id, *group)) || (file && SourceFileCommand(id, *file)) ||
                      ItemCommand(id, item) || PathCommand(id, PathOfItem(item));
    if (!done) ProjectItemCommand(id);
    if (ChangesWhatIsLinked(id, kind)) UpdateLinkObjectList();
}

void EditTreeItem(const TreeItem& item) {
    switch (item.Kind()) {
        case Kind::Target: ChangeTarget(); break;
        case Kind::ProjectDefines: EditDefines(CurrentProject()); break;
        case Kind::GroupDefines: EditDefines(*GroupOfItem(item.handle)); break;
        case Kind::GroupCompilerOptions: GroupCommand(IDT_GROUP_C_OPTIONS, *GroupOfItem(item.handle)); break;
        case Kind::GroupAssemblerOptions: GroupCommand(IDT_GROUP_S_OPTIONS, *GroupOfItem(item.handle)); break;
        case Kind::FileDefines: EditDefines(*FileOfItem(item.handle)); break;
        case Kind::FileOptions: EditFileOptions(MainWindow(), *FileOfItem(item.handle)); break;
        case Kind::FileCompiler: ChooseFileTool(*FileOfItem(item.handle), CompilerList()); break;
        case Kind::FileAssembler: ChooseFileTool(*FileOfItem(item.handle), AssemblerList()); break;
        default: EditToolItem(item); break;
    }
}

}  // namespace vurl
