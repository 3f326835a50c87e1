#include "project/model/group_names.h"

#include <gmock/gmock.h>

#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

constexpr std::string_view kIllegal = "Illegal Name for File Group";
constexpr std::string_view kDuplicate = "Duplicate Name for File Group";
constexpr std::string_view kCharacter =
    "Illegal character (one of [ ] = / * ? \" < > | or a control character)in Name for File Group";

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
        {"a=b", kCharacter},
        {"a]", kCharacter},
        {"a/b", kCharacter},
        {"a\tb", kCharacter},
        {";a", "Illegal Name for File Group (can't start with ;)"},
        {"x ", "Illegal Name for File Group (can't end with white space)"},
        {"Aux", "Illegal Name for File Group (the name of a device)"},
        {"COM1", "Illegal Name for File Group (the name of a device)"},
        {"COM0", ""},
        {std::string(250, 'x'), "Illegal Name for File Group (too long for its group file)"},
        {"A", kDuplicate},
        {"a", kDuplicate},
        {"ab", ""},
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

    EXPECT_EQ(GroupNameComplaint(project, odd, "Io"), std::nullopt);
    EXPECT_EQ(GroupNameComplaint(project, odd, "Io" + std::string(240, 'o')),
              "Illegal Name for File Group (too long for its group file)");
    EXPECT_EQ(GroupNameComplaint(project, odd, "a=b"), std::nullopt);
    EXPECT_EQ(GroupNameComplaint(project, serial, "SERIAL"), std::nullopt);
    EXPECT_EQ(GroupNameComplaint(project, serial, "Aux"), std::nullopt);
}

TEST(GroupNames, OnlyTwoListsOfSubGroupsClash) {
    InstallSampleTools();
    ProjectRecord project;
    ProjectGroup& omega = InsertGroupSorted(project, nullptr, "Omega");
    ProjectGroup& gamma = InsertGroupSorted(project, &omega, "Gamma");
    InsertGroupSorted(project, &gamma, "Delta");
    ProjectGroup& full = InsertGroupSorted(project, nullptr, "Full");
    InsertGroupSorted(project, &full, "Sub");
    ProjectGroup& plain = InsertGroupSorted(project, nullptr, "Plain");
    ProjectGroup& outer = InsertGroupSorted(project, nullptr, "Outer");
    ProjectGroup& inner = InsertGroupSorted(project, &outer, "Inner");

    const struct {
        ProjectGroup* group;
        const char* name;
        const char* complaint;
    } cases[] = {
        {&full, "OmegaGamma",
         "File Groups OmegaGamma and Omega\\Gamma would share one list of sub-groups in the project "
         "file.\nChoose another name."},
        {&full, "omegagamma",
         "File Groups omegagamma and Omega\\Gamma would share one list of sub-groups in the project "
         "file.\nChoose another name."},
        {&plain, "OmegaGamma", ""},
        {&plain, "Omega", "Duplicate Name for File Group"},
        {&inner, "Gamma", ""},
        {&outer, "Fu", ""},
        {&gamma, "Ga", ""},
        {&omega, "Full", "Duplicate Name for File Group"},
        {&omega, "F", ""},
        {&omega, "Fullsub", ""},
    };
    for (const auto& [group, name, complaint] : cases) {
        EXPECT_EQ(GroupNameComplaint(project, *group, name).value_or(""), complaint) << group->name << name;
    }

    // The sub-groups of a renamed group move with it.
    InsertGroupSorted(project, &inner, "Core");
    InsertGroupSorted(project, &InsertGroupSorted(project, nullptr, "ZedInner"), "Kid");
    EXPECT_EQ(GroupNameComplaint(project, outer, "Zed").value_or(""),
              "File Groups Zed\\Inner and ZedInner would share one list of sub-groups in the project "
              "file.\nChoose another name.");
    EXPECT_EQ(GroupNameComplaint(project, outer, "Ze").value_or(""), "");
}

TEST(GroupNames, GroupsWhoseSubGroupsWouldShareAList) {
    InstallSampleTools();
    ProjectRecord project;
    ProjectGroup& a = InsertGroupSorted(project, nullptr, "A");
    ProjectGroup& b = InsertGroupSorted(project, &a, "B");
    ProjectGroup& ab = InsertGroupSorted(project, nullptr, "aB");
    const ProjectGroup& abc = InsertGroupSorted(project, nullptr, "ABC");

    // Side by side without sub-groups, each can get the first.
    EXPECT_EQ(SharesSubGroupList(project, b), nullptr);
    EXPECT_EQ(SharesSubGroupList(project, ab), nullptr);
    InsertGroupSorted(project, &ab, "C");
    EXPECT_EQ(SharesSubGroupList(project, b), &ab);
    EXPECT_EQ(SharesSubGroupList(project, ab), nullptr);
    InsertGroupSorted(project, &b, "D");
    EXPECT_EQ(SharesSubGroupList(project, ab), &b);
    EXPECT_EQ(SharesSubGroupList(project, a), nullptr);
    EXPECT_EQ(SharesSubGroupList(project, abc), nullptr);
    EXPECT_EQ(GroupPath(b), "A\\B");
}

}  // namespace
}  // namespace vurl
