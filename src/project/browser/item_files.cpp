/*
 * Finds the path behind a tree item and opens it in an editor or with its associated program.
 * PathOfItem does the lookup for all the others: from a linked record, from the include search,
 * from the directory listing, or else from the label. An include is checked before it is opened,
 * because its search can end with an empty path.
 */
#include "project/browser/item_files.h"

#include <algorithm>

#include "base/paths.h"
#include "base/win/files.h"
#include "frame/message_boxes.h"
#include "project/browser/associations.h"
#include "project/browser/dependency_items.h"
#include "project/browser/directory_items.h"
#include "project/browser/record_items.h"
#include "project/model/current_project.h"

namespace vurl {
namespace {

using Kind = TreeItemKind;

std::string FindInclude(const Include& include) {
    // The delimiter chooses the directories to search, and the first candidate that exists wins,
    // so their order matters.
    const StringList candidates = PathsInList(include.name, IncludeSearchList(include.delimiter));
    const auto found = std::ranges::find_if(candidates, FileExists);
    return found == candidates.end() ? "" : *found;
}

std::string TitleOfItem(const TreeItem& item) {
    switch (item.Kind()) {
        case Kind::Include: return IncludeOfItem(item.handle).name;
        case Kind::ListedFile: return PathOfItem(item);
        default: return item.Label();
    }
}

}  // namespace

std::string PathOfItem(const TreeItem& item) {
    // Records come first and keep the spelling of their path; only includes and listed files are
    // put in lower case here.
    if (const ProjectFile* file = FindFileByItem(item.handle)) return file->path;
    if (const ProjectListNode* node = FindListNodeByItem(item.handle)) return node->path;
    switch (item.Kind()) {
        case Kind::Include: return LowerCase(FindInclude(IncludeOfItem(item.handle)));
        case Kind::ListedFile: return LowerCase(PathOfListedItem(item.handle));
        default: return item.Label();
    }
}

bool CheckIncludeFound(const TreeItem& item) {
    // Only an include can fail this check. Other kinds pass without a look at the disk.
    if (item.Kind() != Kind::Include || !PathOfItem(item).empty()) return true;
    VurlMultError(" Can't Access ", IncludeOfItem(item.handle).name);
    return false;
}

void EditItemFile(const TreeItem& item, EditMode mode) {
    if (!CheckIncludeFound(item)) return;
    const std::string path = PathOfItem(item);
    // The message names an include by its label in the tree, not by the path that was found.
    const std::string named = item.Kind() == Kind::Include ? item.Label() : path;
    if (!OpenEditFile(TitleOfItem(item), path, mode)) VurlMultError("Can't Access File: ", named);
}

void EditItemPath(const TreeItem& item, EditMode mode) {
    if (!CheckIncludeFound(item)) return;
    // Lowered again because the path of a record and a plain label come back as they are spelled.
    const std::string path = LowerCase(PathOfItem(item));
    if (!OpenEditFile(path, path, mode)) VurlMultError("Can't Access File: ", path);
}

void OpenItemFile(const TreeItem& item) {
    // For a file kind the association is not even tried, as the test on the left already decides.
    const std::string path = PathOfItem(item);
    // A program that does not start leaves the file to an editor.
    if (IsFileKind(item.Kind()) || !OpenWithAssociation(path)) EditItemPath(item);
}

}  // namespace vurl
