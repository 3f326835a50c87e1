#include "project/model/group_names.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace vurl {
namespace {

constexpr std::string_view kIllegalName = "Illegal Name for File Group";

// The name becomes a part of the project file's sections and keys, and of the group file's name.
std::optional<std::string_view> WhyItCannotBeStored(std::string_view name, bool topLevel) {
    if (name.find_first_of("[]=/*?\"<>|") != name.npos ||
        std::ranges::any_of(name, [](char c) { return c != ' ' && IsBlankOrControl(c); })) {
        return "Illegal character (one of [ ] = / * ? \" < > | or a control character)in Name for File Group";
    }
    if (name.starts_with(';')) return "Illegal Name for File Group (can't start with ;)";
    if (name.ends_with(' ')) return "Illegal Name for File Group (can't end with white space)";
    if (topLevel && IsDeviceName(name)) return "Illegal Name for File Group (the name of a device)";
    return std::nullopt;
}

// What a group is called in the project file, and in the name of its group file, once another
// group has a new name.
class NamesAfterRenaming {
public:
    NamesAfterRenaming(const ProjectGroup& renamed, std::string_view name) : renamed_(renamed), name_(name) {}

    bool Changes(const ProjectGroup& group) const {
        return &group == &renamed_ || (group.parent && Changes(*group.parent));
    }
    std::string Prefix(const ProjectGroup& group) const { return LowerCase(Joined(group, "")); }
    std::string FileStem(const ProjectGroup& group) const { return Joined(group, "."); }
    std::string Path(const ProjectGroup& group) const { return Joined(group, "\\"); }

private:
    std::string Joined(const ProjectGroup& group, std::string_view separator) const {
        const std::string_view own = &group == &renamed_ ? name_ : group.name;
        return group.parent ? CatStrings(Joined(*group.parent, separator), separator, own) : std::string{own};
    }

    const ProjectGroup& renamed_;
    std::string_view name_;
};

bool GroupFilesFit(const ProjectRecord& project, const NamesAfterRenaming& names) {
    constexpr size_t kLongestPath = 259;
    const size_t around = CatStrings(project.directory, '\\', kGroupsFolder, "\\.grp").size();
    return std::ranges::none_of(AllGroups(project), [&](const ProjectGroup* group) {
        return names.Changes(*group) && around + names.FileStem(*group).size() > kLongestPath;
    });
}

// Another group of the same list with that name, without regard to case.
const ProjectGroup* Sibling(const ProjectRecord& project, const ProjectGroup& group, std::string_view name) {
    for (const ProjectGroup& other : group.parent ? group.parent->groups : project.groups) {
        if (&other != &group && EqualsIgnoringCase(other.name, name)) return &other;
    }
    return nullptr;
}

// The project file runs the names of a group's ancestors together and ignores their case, so the
// sub-groups of "B" inside "A" are listed under the same prefix as those of "ab". Only two groups
// that both have sub-groups would mix them up.
struct Clash {
    const ProjectGroup* renamed;
    const ProjectGroup* other;
};
std::optional<Clash> SubGroupClash(const ProjectRecord& project, const NamesAfterRenaming& names) {
    const std::vector<const ProjectGroup*> groups = AllGroups(project);
    std::unordered_map<std::string, const ProjectGroup*> taken;
    for (const ProjectGroup* group : groups) {
        if (!names.Changes(*group) && !group->groups.empty()) taken.try_emplace(names.Prefix(*group), group);
    }
    for (const ProjectGroup* group : groups) {
        if (!names.Changes(*group) || group->groups.empty()) continue;
        if (const auto other = taken.find(names.Prefix(*group)); other != taken.end()) {
            return Clash{group, other->second};
        }
    }
    return std::nullopt;
}

}  // namespace

bool IsDeviceName(std::string_view name) {
    const std::string lower = LowerCase(name);
    const bool numbered = lower.size() == 4 && lower[3] >= '1' && lower[3] <= '9';
    return lower == "con" || lower == "prn" || lower == "aux" || lower == "nul" ||
           (numbered && (lower.starts_with("com") || lower.starts_with("lpt")));
}

std::string GroupPath(const ProjectGroup& group) {
    return group.parent ? CatStrings(GroupPath(*group.parent), '\\', group.name) : group.name;
}

const ProjectGroup* SharesSubGroupList(const ProjectRecord& project, const ProjectGroup& group) {
    const NamesAfterRenaming names{group, group.name};
    const std::string prefix = names.Prefix(group);
    for (const ProjectGroup* other : AllGroups(project)) {
        if (other != &group && !other->groups.empty() && names.Prefix(*other) == prefix) return other;
    }
    return nullptr;
}

std::string SharedListComplaint(const ProjectGroup& first, const ProjectGroup& second) {
    return CatStrings("File Groups ", GroupPath(first), " and ", GroupPath(second),
                      " share one list of sub-groups in the project file.\nAll of them are shown in ",
                      GroupPath(first), ". Rename one of the two groups.");
}

std::string NewSubGroupComplaint(const ProjectGroup& parent, const ProjectGroup& other) {
    return CatStrings(
        "File Groups ", GroupPath(parent), " and ", GroupPath(other),
        " would share one list of sub-groups in the project file.\nRename one of the two groups first.");
}

std::optional<std::string> GroupNameComplaint(const ProjectRecord& project, const ProjectGroup& group,
                                              std::string_view name) {
    if (name.empty()) return std::string{kIllegalName};
    // Whatever name a project file gave it, a group may keep.
    if (name == group.name) return std::nullopt;
    if (name.starts_with(' ')) return "Illegal Name for File Group (can't start with white space)";
    if (std::ranges::none_of(name, IsGraphic)) return "Illegal Name for File Group (All Whites)";
    if (name.find_first_of(":\\.") != name.npos) return "Illegal character (\\ or .)in Name for File Group";

    const NamesAfterRenaming names{group, name};
    if (const auto why = WhyItCannotBeStored(name, !group.parent)) return std::string{*why};
    if (!GroupFilesFit(project, names)) return "Illegal Name for File Group (too long for its group file)";
    if (Sibling(project, group, name)) return "Duplicate Name for File Group";
    if (const auto clash = SubGroupClash(project, names)) {
        return CatStrings("File Groups ", names.Path(*clash->renamed), " and ", GroupPath(*clash->other),
                          " would share one list of sub-groups in the project file.\nChoose another name.");
    }
    return std::nullopt;
}

}  // namespace vurl
