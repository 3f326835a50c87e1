#include "project/model/group_names.h"

#include <gmock/gmock.h>

#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

constexpr std::string_view kIllegal = "Illegal Name for File Group";
constexpr std::string_view kDuplicate = "Duplicate Name for File Group";

TEST(GroupNames, TheFirstFailingRuleSpeaks) {
    InstallSampleTools();
    ProjectRecord project;
    InsertGroupSorted(project, &InsertGroupSorted(project, nullptr, "A"), "B");
    const ProjectGroup& fresh = InsertGroupSorted(project, nullptr, "");

    const std::pair<std::string, std::string_view> cases[] = {
        {"", kIllegal},
        {" a.b", "Illegal Name for File Group (can't start with white space)"},
        {"\xE9\t", "Illegal Name for File Group (All Whites)"},
        {"a:b", "Illegal character (\\ or .)in Name for File Group"},
        {"a=b", kIllegal},
        {"a]", kIllegal},
        {";a", kIllegal},
        {"x ", kIllegal},
        {"a/b", kIllegal},
        {"a\tb", kIllegal},
        {"Aux", kIllegal},
        {"COM1", kIllegal},
        {std::string(250, 'x'), kIllegal},
        {"A", kDuplicate},
        {"a", kDuplicate},
        {"ab", kDuplicate},
        {"B", ""},
        {"Comm 100%;caf\xE9", ""},
    };
    for (const auto& [name, complaint] : cases) {
        EXPECT_EQ(GroupNameComplaint(project, fresh, name).value_or(""), complaint) << name;
    }
}

TEST(GroupNames, ARenamingAnswersForTheSubGroups) {
    InstallSampleTools();
    ProjectRecord project;
    InsertGroupSorted(project, nullptr, "IoSerial");
    ProjectGroup& odd = InsertGroupSorted(project, nullptr, "a=b");
    const ProjectGroup& serial = InsertGroupSorted(project, &odd, "Serial");

    EXPECT_EQ(GroupNameComplaint(project, odd, "Io"), kDuplicate);
    EXPECT_EQ(GroupNameComplaint(project, odd, "a=b"), std::nullopt);
    EXPECT_EQ(GroupNameComplaint(project, serial, "SERIAL"), std::nullopt);
    EXPECT_EQ(GroupNameComplaint(project, serial, "Aux"), std::nullopt);
}

TEST(GroupNames, GroupsWhoseSubGroupsWouldShareAList) {
    InstallSampleTools();
    ProjectRecord project;
    ProjectGroup& a = InsertGroupSorted(project, nullptr, "A");
    const ProjectGroup& b = InsertGroupSorted(project, &a, "B");
    const ProjectGroup& ab = InsertGroupSorted(project, nullptr, "aB");
    const ProjectGroup& abc = InsertGroupSorted(project, nullptr, "ABC");

    EXPECT_EQ(SharesSubGroupList(project, b), &ab);
    EXPECT_EQ(SharesSubGroupList(project, ab), &b);
    EXPECT_EQ(SharesSubGroupList(project, a), nullptr);
    EXPECT_EQ(SharesSubGroupList(project, abc), nullptr);
    EXPECT_EQ(GroupPath(b), "A\\B");
}

}  // namespace
}  // namespace vurl
