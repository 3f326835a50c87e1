#include "project/browser/record_items.h"

#include <unordered_map>

#include "project/browser/project_pane.h"

namespace vurl {
namespace {

std::unordered_map<HTREEITEM, ShownRecord> records;
std::unordered_map<const void*, HTREEITEM> items;

const void* KeyOf(const ProjectScope* scope) {
    return scope;
}

const void* KeyOf(const ProjectListNode* node) {
    return node;
}

const void* KeyOf(ShownRecord record) {
    return std::visit([](const auto* shown) { return KeyOf(shown); }, record);
}

HTREEITEM ItemWithKey(const void* key) {
    const auto entry = items.find(key);
    return entry == items.end() ? nullptr : entry->second;
}

template <typename Record>
Record* RecordAt(HTREEITEM item) {
    const auto entry = records.find(item);
    const auto record = entry == records.end() ? nullptr : std::get_if<Record*>(&entry->second);
    return record ? *record : nullptr;
}

template <typename Record>
Record* RecordAtOrAbove(HTREEITEM item) {
    for (; item; item = FileViewTree().Parent(item)) {
        if (Record* record = RecordAt<Record>(item)) return record;
    }
    return nullptr;
}

}  // namespace

void LinkItem(HTREEITEM item, ShownRecord record) {
    records[item] = record;
    items[KeyOf(record)] = item;
}

void DeleteLinkedItem(HTREEITEM item) {
    const auto entry = records.extract(item);
    if (!entry) return;
    items.erase(KeyOf(entry.mapped()));
    FileViewTree().Delete(item);
}

void ForgetLinkedItems() {
    records.clear();
    items.clear();
}

HTREEITEM ItemOf(const ProjectScope& scope) {
    return ItemWithKey(KeyOf(&scope));
}

HTREEITEM ItemOf(const ProjectListNode& node) {
    return ItemWithKey(KeyOf(&node));
}

ProjectFile* FindFileByItem(HTREEITEM item) {
    return RecordAt<ProjectFile>(item);
}

ProjectGroup* FindGroupByItem(HTREEITEM item) {
    return RecordAt<ProjectGroup>(item);
}

ProjectListNode* FindListNodeByItem(HTREEITEM item) {
    return RecordAt<ProjectListNode>(item);
}

ProjectFile* FileOfItem(HTREEITEM item) {
    return RecordAtOrAbove<ProjectFile>(item);
}

ProjectGroup* GroupOfItem(HTREEITEM item) {
    return RecordAtOrAbove<ProjectGroup>(item);
}

ProjectScope* ScopeOfItem(HTREEITEM item) {
    if (ProjectFile* file = FileOfItem(item)) return file;
    if (ProjectGroup* group = GroupOfItem(item)) return group;
    return RecordAtOrAbove<ProjectRecord>(item);
}

}  // namespace vurl
