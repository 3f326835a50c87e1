#include "project/model/group_names.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "base/paths.h"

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

    std::string FileName(const ProjectGroup& group) const {
        const ProjectGroup* top = &group;
        while (top->parent) top = top->parent;
        // The top-level group's name begins the file's name, which must not be taken for a device:
        // "_" goes where Windows looks for one, before the first point.
        const std::string stem = FileStem(group);
        const size_t device = std::min(stem.find('.'), OwnName(*top).size());
        std::string name = CatStrings(std::string_view{stem}.substr(0, device),
                                      IsDeviceName(Trim(std::string_view{stem}.substr(0, device))) ? "_" : "",
                                      std::string_view{stem}.substr(device), ".grp");
        // A project file can hold names that the user could not have typed.
        std::ranges::replace_if(
            name,
            [](char c) {
                return Contains(R"(\/:*?"<>|)", {&c, 1});
            },
            '_');
        return JoinPath(kGroupsFolder, name);
    }

private:
    std::string_view OwnName(const ProjectGroup& group) const {
        return &group == &renamed_ ? name_ : group.name;
    }
    std::string Joined(const ProjectGroup& group, std::string_view separator) const {
        const std::string_view own = OwnName(group);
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
// sub-groups of "B" inside "A" are listed under the same prefix as those of "ab". The reader gives
// that list to the first of the two it comes to, so they can stand side by side only while neither
// has sub-groups.
struct Clash {
    const ProjectGroup* renamed;
    const ProjectGroup* other;
};
std::optional<Clash> SubGroupClash(const ProjectRecord& project, const NamesAfterRenaming& names) {
    const std::vector<const ProjectGroup*> groups = AllGroups(project);
    struct Holders {
        const ProjectGroup* any = nullptr;
        const ProjectGroup* withSubGroups = nullptr;
    };
    std::unordered_map<std::string, Holders> taken;
    for (const ProjectGroup* group : groups) {
        if (names.Changes(*group)) continue;
        Holders& holders = taken[names.Prefix(*group)];
        if (!holders.any) holders.any = group;
        if (!holders.withSubGroups && !group->groups.empty()) holders.withSubGroups = group;
    }
    for (const ProjectGroup* group : groups) {
        if (!names.Changes(*group)) continue;
        const auto found = taken.find(names.Prefix(*group));
        if (found == taken.end()) continue;
        const ProjectGroup* other = group->groups.empty() ? found->second.withSubGroups : found->second.any;
        if (other) return Clash{group, other};
    }
    return std::nullopt;
}

// Windows ignores the case of a file's name, and the group files' names map some characters and
// devices, so two groups' files can be one.
std::optional<Clash> GroupFileClash(const ProjectRecord& project, const NamesAfterRenaming& names) {
    const std::vector<const ProjectGroup*> groups = AllGroups(project);
    std::unordered_map<std::string, const ProjectGroup*> taken;
    for (const ProjectGroup* group : groups) {
        if (!names.Changes(*group)) taken.try_emplace(LowerCase(names.FileName(*group)), group);
    }
    for (const ProjectGroup* group : groups) {
        if (!names.Changes(*group)) continue;
        if (const auto other = taken.find(LowerCase(names.FileName(*group))); other != taken.end()) {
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

std::string GroupFileName(const ProjectGroup& group) {
    return NamesAfterRenaming{group, group.name}.FileName(group);
}

const ProjectGroup* SharesSubGroupList(const ProjectRecord& project, const ProjectGroup& group) {
    const NamesAfterRenaming names{group, group.name};
    const std::string prefix = names.Prefix(group);
    for (const ProjectGroup* other : AllGroups(project)) {
        if (other != &group && names.Prefix(*other) == prefix) return other;
    }
    return nullptr;
}

std::optional<std::pair<const ProjectGroup*, const ProjectGroup*>> SharedGroupFile(
    const ProjectRecord& project) {
    std::unordered_map<std::string, const ProjectGroup*> taken;
    for (const ProjectGroup* group : AllGroups(project)) {
        const auto [other, isNew] = taken.try_emplace(LowerCase(GroupFileName(*group)), group);
        if (!isNew) return std::pair{other->second, group};
    }
    return std::nullopt;
}

std::string SharedListComplaint(const ProjectGroup& first, const ProjectGroup& second) {
    return CatStrings("File Groups ", GroupPath(first), " and ", GroupPath(second),
                      " share one list of sub-groups in the project file.\nAll of them are shown in ",
                      GroupPath(first), ". Rename one of the two groups.");
}

std::string SharedFileComplaint(const ProjectGroup& first, const ProjectGroup& second) {
    return CatStrings("File Groups ", GroupPath(first), " and ", GroupPath(second), " share one group file, ",
                      GroupFileName(first),
                      ".\nThe link takes the objects of one of them only. Rename one of the two groups.");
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
    // A change of target takes that group away, with its files, and a generic project may be given a
    // target at any time.
    if (!group.parent && EqualsIgnoringCase(name, kVectorGroup)) {
        return "Illegal Name for File Group (the name of the implicit group)";
    }
    if (Sibling(project, group, name)) return "Duplicate Name for File Group";
    if (const auto clash = SubGroupClash(project, names)) {
        return CatStrings("File Groups ", names.Path(*clash->renamed), " and ", GroupPath(*clash->other),
                          " would share one list of sub-groups in the project file.\nChoose another name.");
    }
    if (const auto clash = GroupFileClash(project, names)) {
        return CatStrings("File Groups ", names.Path(*clash->renamed), " and ", GroupPath(*clash->other),
                          " would share one group file, ", names.FileName(*clash->renamed),
                          ".\nChoose another name.");
    }
    return std::nullopt;
}

}  // namespace vurl
