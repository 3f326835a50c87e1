/*
 * Checks which names a file group may take, by asking GroupNameComplaint about a group that
 * already stands in a project. Besides the spelling of the name, the tests cover two kinds of
 * clash with other groups: one list of sub-groups in the project file, and one group file on disk.
 * Both come from the whole path, so renaming a group also puts the groups below it to the test.
 * SharesSubGroupList and GroupFileName are checked on the same kind of trees.
 */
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
    // B sits below A, so the top level still has that name free and the case "B" passes.
    InsertGroupSorted(project, &InsertGroupSorted(project, nullptr, "A"), "B");
    const ProjectGroup& fresh = InsertGroupSorted(project, nullptr, "");

    // The order of the rules shows where a name breaks two of them: " a.b" has a leading blank and
    // a dot, and the blank is reported. "ab" runs together like A\B, but neither group has
    // sub-groups, so there is no list to share.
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

    // The sub-group would become Io\Serial, which runs together like IoSerial. Neither has
    // sub-groups of its own, so nothing clashes.
    EXPECT_EQ(GroupNameComplaint(project, odd, "Io"), std::nullopt);
    // The name has 242 characters, and the path down to Serial comes to 249 with its separator.
    EXPECT_EQ(GroupNameComplaint(project, odd, "Io" + std::string(240, 'o')),
              "Illegal Name for File Group (too long for its group file)");
    // The name a group already has is accepted, although = would be refused in a new one. A change
    // of case alone passes too.
    EXPECT_EQ(GroupNameComplaint(project, odd, "a=b"), std::nullopt);
    EXPECT_EQ(GroupNameComplaint(project, serial, "SERIAL"), std::nullopt);
    // At the top level Aux is refused as a device, but below a=b it does not begin the name of the
    // group file.
    EXPECT_EQ(GroupNameComplaint(project, serial, "Aux"), std::nullopt);
}

// The renamed group comes first in the message, spelled with its path as it would be after the
// renaming.
std::string WouldShareAList(std::string_view renamed, std::string_view other) {
    return CatStrings("File Groups ", renamed, " and ", other,
                      " would share one list of sub-groups in the project file.\nChoose another name.");
}

// The reader gives a shared list to the first of the two groups it comes to, so a list is shared
// as soon as either of them has sub-groups.
TEST(GroupNames, TwoGroupsOfOnePrefixClashOnceEitherHasSubGroups) {
    InstallSampleTools();
    ProjectRecord project;
    ProjectGroup& omega = InsertGroupSorted(project, nullptr, "Omega");
    ProjectGroup& gamma = InsertGroupSorted(project, &omega, "Gamma");
    ProjectGroup& full = InsertGroupSorted(project, nullptr, "Full");
    InsertGroupSorted(project, &full, "Sub");
    ProjectGroup& plain = InsertGroupSorted(project, nullptr, "Plain");
    ProjectGroup& outer = InsertGroupSorted(project, nullptr, "Outer");
    ProjectGroup& inner = InsertGroupSorted(project, &outer, "Inner");
    InsertGroupSorted(project, &inner, "Core");

    // Names along a path are run together without a separator, so Omega\Gamma and a top-level
    // OmegaGamma have one prefix. Full brings its own sub-group into the clash, while Plain has
    // none and clashes just with Outer\Inner, which holds Core.
    const struct {
        ProjectGroup* group;
        const char* name;
        std::string complaint;
    } cases[] = {
        {&full, "OmegaGamma", WouldShareAList("OmegaGamma", "Omega\\Gamma")},
        {&full, "omegagamma", WouldShareAList("omegagamma", "Omega\\Gamma")},
        {&omega, "FullSub", WouldShareAList("FullSub", "Full\\Sub")},
        {&plain, "OuterInner", WouldShareAList("OuterInner", "Outer\\Inner")},
        {&plain, "OmegaGamma", ""},
        {&plain, "FULLSUB", ""},
        {&plain, "Omega", "Duplicate Name for File Group"},
        {&inner, "Gamma", ""},
        {&gamma, "Ga", ""},
        {&omega, "F", ""},
    };
    for (const auto& [group, name, complaint] : cases) {
        EXPECT_EQ(GroupNameComplaint(project, *group, name).value_or(""), complaint) << group->name << name;
    }

    // Every group below a renamed one moves with it.
    InsertGroupSorted(project, nullptr, "ZedInner");
    InsertGroupSorted(project, nullptr, "ZeInnerCore");
    // Outer itself would not clash as Zed. Its child Zed\Inner does, since it has the prefix
    // ZedInner and holds Core.
    EXPECT_EQ(GroupNameComplaint(project, outer, "Zed").value_or(""),
              WouldShareAList("Zed\\Inner", "ZedInner"));
    // Ze\Inner\Core and ZeInnerCore have one prefix, but both are without sub-groups.
    EXPECT_EQ(GroupNameComplaint(project, outer, "Ze").value_or(""), "");
}

// The comparison ignores case: A\B and aB both give the prefix AB. Unlike GroupNameComplaint,
// SharesSubGroupList names the other group even while both are empty, so that it can be asked
// before a first sub-group is added.
TEST(GroupNames, GroupsWhoseSubGroupsWouldShareAList) {
    InstallSampleTools();
    ProjectRecord project;
    ProjectGroup& a = InsertGroupSorted(project, nullptr, "A");
    ProjectGroup& b = InsertGroupSorted(project, &a, "B");
    ProjectGroup& ab = InsertGroupSorted(project, nullptr, "aB");
    const ProjectGroup& abc = InsertGroupSorted(project, nullptr, "ABC");

    // Neither may get a sub-group, whether or not the other has one.
    EXPECT_EQ(SharesSubGroupList(project, b), &ab);
    EXPECT_EQ(SharesSubGroupList(project, ab), &b);
    InsertGroupSorted(project, &ab, "C");
    EXPECT_EQ(SharesSubGroupList(project, b), &ab);
    EXPECT_EQ(SharesSubGroupList(project, ab), &b);
    EXPECT_EQ(SharesSubGroupList(project, a), nullptr);
    // The new sub-group C makes aB and C run together as ABC.
    EXPECT_EQ(SharesSubGroupList(project, abc), &ab.groups.front());
    EXPECT_EQ(GroupPath(b), "A\\B");
}

// Names that a project file can bring, and that the tree must not give another group's file to.
TEST(GroupNames, NoTwoGroupsShareAGroupFile) {
    InstallSampleTools();
    ProjectRecord project;
    InsertGroupSorted(project, nullptr, "a:b");
    InsertGroupSorted(project, nullptr, "Con");
    InsertGroupSorted(project, nullptr, "Qb.y");
    ProjectGroup& io = InsertGroupSorted(project, nullptr, "Io");
    InsertGroupSorted(project, nullptr, "io.Uart");
    ProjectGroup& pa = InsertGroupSorted(project, nullptr, "Pa");
    InsertGroupSorted(project, &pa, "Y");
    const ProjectGroup& fresh = InsertGroupSorted(project, nullptr, "");
    const ProjectGroup& freshInIo = InsertGroupSorted(project, &io, "");

    // The file is spelled as the renamed group would have it, so the case A_B against a:b expects
    // A_B.
    const auto wouldShare = [](std::string_view renamed, std::string_view other, std::string_view file) {
        return CatStrings("File Groups ", renamed, " and ", other,
                          " would share one group file, .Vurl_Groups\\", file, ".grp.\nChoose another name.");
    };
    // A group file is named after the path with dots between the names; a colon becomes _ and a
    // device name gets a _ after it. So a:b meets a_b, Con meets CON_, and Io\UART meets io.Uart.
    // Renaming Pa to qb clashes through its child, as qb.Y against Qb.y.
    const struct {
        const ProjectGroup* group;
        const char* name;
        std::string complaint;
    } cases[] = {
        {&fresh, "a_b", wouldShare("a_b", "a:b", "a_b")},
        {&fresh, "A_B", wouldShare("A_B", "a:b", "A_B")},
        {&fresh, "CON_", wouldShare("CON_", "Con", "CON_")},
        {&freshInIo, "UART", wouldShare("Io\\UART", "io.Uart", "Io.UART")},
        {&pa, "qb", wouldShare("qb\\Y", "Qb.y", "qb.Y")},
        {&fresh, "Con__", ""},
        {&freshInIo, "Con_", ""},
        {&pa, "Qc", ""},
    };
    for (const auto& [group, name, complaint] : cases) {
        EXPECT_EQ(GroupNameComplaint(project, *group, name).value_or(""), complaint) << name;
    }
    // Asking for complaints has renamed nothing: the group still has its empty name, which leaves
    // just the suffix.
    EXPECT_EQ(GroupFileName(fresh), ".Vurl_Groups\\.grp");
}

// A change of target takes the top-level group of that name away, with its files.
// A generic project may be given a target later, which would take such a group away with its files.
TEST(GroupNames, NoProjectGivesTheVectorGroupsNameToAGroupOfItsOwn) {
    InstallSampleTools();
    // The name is refused with and without a target, and in any case of its letters.
    for (const bool withTarget : {false, true}) {
        ProjectRecord project;
        if (withTarget) project.target = TargetChoice{.name = "N16G32"};
        ProjectGroup& top = InsertGroupSorted(project, nullptr, "");
        const ProjectGroup& sub = InsertGroupSorted(project, &top, "");
        for (const char* name : {"Vector_File", "VECTOR_FILE"}) {
            EXPECT_EQ(GroupNameComplaint(project, top, name).value_or(""),
                      "Illegal Name for File Group (the name of the implicit group)")
                << name << (withTarget ? " with a target" : " without one");
        }
        // Below another group the name is free, as the implicit group stands at the top level.
        EXPECT_EQ(GroupNameComplaint(project, sub, "Vector_File"), std::nullopt);
    }
}

}  // namespace
}  // namespace vurl
