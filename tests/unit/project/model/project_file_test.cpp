/*
 * Checks how a project file in INI form is read into a ProjectRecord and written back.
 * FillEverything builds in code the record that kEverything spells out as text, and the two must
 * agree in both directions. The other tests give Read short texts that are old, damaged or sparse,
 * and look at the record, at its Outline or at what Written makes of it. Assembler and compiler
 * options live in global tool lists and not in the record, so a Read also changes what a later
 * Written puts out.
 */
#include "project/model/project_file.h"

#include <gmock/gmock.h>

#include "build/tools/installed_tools.h"
#include "project/model/current_project.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Written by hand. FillEverything makes the same project in code.
constexpr std::string_view kEverything = R"ini([Project]
Type=LIBRARY
ASM_PREPROCESS=YES
Directory=d:\src
DirectoryFilter=*.c;*.h
VURLREV=4
IncPath=inc;..\inc
IncPathFilter=*.h
ObjDir=obj
LstDir=lst
ObjPath=old|older
Name=100%s
Description=A pump
ExecName=pump.lib
DefsChanged=3000000000
TabWidth=-3
IndentGuides=NO
LineNumbers=YES
Folding=NO
[Target]
Derivative=CHIP1
Directory=devices\small
Generic=NO
LinkFileAutomatic=YES
VectorsAutomatic=NO
UseFloat=YES
Startup=Custom
[Assembler]
Cmd=as -l
UserFlags=
Extensions=.s;.asm
[C Compiler]
Cmd=cc +debug
UserFlags=-pc
Extensions=.c
[Librarian]
Verbose=NO
Create=YES
NOPATH=YES
[Linker]
Cmd=-s
Verbose=YES
SymbOnly=NO
Physmap=YES
BankSpec=NO
OutputFile=pump.abc
InCmd=pump.lkf
MapFile=pump.map
ErrFile=pump.err
Libs=libm
LibPath=lib
[Debug]
Cmd=dbg.exe
Options=-x
[Debug1]
Cmd=
[EXTTOOL]
Cmd=lint *.c
PARSER=Lint
STDOUT=YES
STDERR=NO
ERRPARSE=YES
[Qobj]
Cmd=qobj -s
OutputFile=obj.txt
[Qprd]
Cmd=qprd -r
SPECIFICS=YES
NbFiles=1
FILE0=a.c
NbFuncs=2
FUNC0=main
FUNC1=tick
[Qhex]
SPECIFICS=YES
Format=i
Noheader=YES
Paginated=Noral
Increasing=NO
AbsAddr=0x100
Bias=4
Entry=0x80
MaxBytes=16
HeaderString=pump
OutputFile=pump.hex
NbSegs=1
SEG0=.text
[Qlabs]
SPECIFICS=YES
AddLibs=YES
Verbose=NO
LocalDir=YES
Paging=2
LsSuffix=.l1
LsDir=abs
LaSuffix=.l2
[Qv695]
SPECIFICS=YES
V4Flag=YES
OldFmt=NO
Dpaged=YES
Paged=1
Reverse=NO
Verbose=YES
OutputFile=pump.695
Model=small
[QvDwf]
SPECIFICS=YES
Paged=2
Reverse=YES
Verbose=NO
LocFlag=YES
DupHeaders=NO
AddStackOffset=YES
OutputFile=pump.elf
PageStart=0x8000
PageShift=14
[Builder.Qobj]
Exec=YES
Cmd=qobj -s
OutputFile=obj.txt
[Builder.Qprd]
Exec=NO
Cmd=qprd -r
SPECIFICS=YES
NbFiles=1
FILE0=a.c
NbFuncs=2
FUNC0=main
FUNC1=tick
[Builder.Qhex]
Exec=YES
SPECIFICS=YES
Format=i
Noheader=YES
Paginated=Noral
Increasing=NO
AbsAddr=0x100
Bias=4
Entry=0x80
MaxBytes=16
HeaderString=pump
OutputFile=pump.hex
NbSegs=1
SEG0=.text
[Builder.Qlabs]
Exec=NO
SPECIFICS=YES
AddLibs=YES
Verbose=NO
LocalDir=YES
Paging=2
LsSuffix=.l1
LsDir=abs
LaSuffix=.l2
[Builder.Qv695]
Exec=NO
SPECIFICS=YES
V4Flag=YES
OldFmt=NO
Dpaged=YES
Paged=1
Reverse=NO
Verbose=YES
OutputFile=pump.695
Model=small
[Builder.QvDwf]
Exec=YES
SPECIFICS=YES
Paged=2
Reverse=YES
Verbose=NO
LocFlag=YES
DupHeaders=NO
AddStackOffset=YES
OutputFile=pump.elf
PageStart=0x8000
PageShift=14
[Builder.PreUser1]
Exec=YES
Cmd=stamp
[Builder.User1]
Exec=NO
Cmd=
[Builder.PreUser2]
Exec=NO
Cmd=
[Builder.User2]
Exec=YES
Cmd=flash
[PROJ_DEFINES]
Number=2
1=A=1
2=B
[PROJ_DOCS]
NbDocs=2
DOC0=new.txt
DOC1=old.txt
[Groups]
1=Io%d
[GROUP1:C Compiler]
Cmd=cc +fast
Flags=-g
[GROUP1:Assembler]
Cmd=
Flags=
[GROUP1DEFINES]
DefsChanged=0
[Io%dGroups]
Io%d1=Serial
[Io%dGROUP1:C Compiler]
Cmd=
Flags=
[Io%dGROUP1:Assembler]
Cmd=
Flags=
[Io%dGROUP1FILES]
1=uart.c
[Io%dGROUP1FILE1OPTS]
FileName=uart.c
IGNORE=YES
TOOL=Assembler
DefsChanged=0
[Io%dGROUP1DEFINES]
DefsChanged=77
NbDefines=1
Io%dDEF0=BAUD=9600
[Io%dGROUP1DOCS]
NbDocs=1
Io%dDOC0=uart.pdf
[Files]
1=src\main.c
[FILE1OPTS]
FileName=src\main.c
TOOL=C Compiler
IGNORE=NO
CompCmd=cc -no
UserFlags=-v
DefsChanged=55
NbDefines=1
DEF0=MAIN
NbDocs=1
DOC0=main.txt
[Headers]
1=Inc\Z.h
2=inc\a.h
[Libraries]
1=maths.abc
)ini";

// The negative tab width shows that the sign survives both writing and reading.
constexpr ViewSettings kView{-3, false, true, false};
// Both switches change what is read: abbreviateNames shortens src\main.c to main.c for display,
// and without targetPagedData the Dpaged key has no effect.
constexpr ProjectFileContext kContext{.targetPagedData = true, .abbreviateNames = true};

// The aggregates are filled by position, so a field added or moved in one of these structs must be
// matched here. Neighbouring values of one type are made to differ where they can, so that swapped
// fields show up in the text.
void FillTools(ProjectRecord& p) {
    AssemblerList()[0].optionString = "as -l";
    AssemblerList()[0].extensions = ".s;.asm";
    CompilerList()[0].optionString = "cc +debug";
    CompilerList()[0].userFlags = "-pc";
    p.librarian = {.createNew = true, .noPathNames = true};
    p.linker = {"-s",       true,       false,      true,   false, "pump.abc",
                "pump.lkf", "pump.map", "pump.err", "libm", "lib"};
    p.debuggers[0] = {"dbg.exe", "-x"};
    p.externalTool = {false, true, true, "Lint", "lint *.c"};
    p.qobj = {{true, "qobj -s"}, "obj.txt"};
    p.qprd = {{false, "qprd -r"}, {{"", {"a.c"}, {"main", "tick"}}}};
    // With no command line here, the section gets no Cmd key. The inner braces fill the optional
    // settings, and their presence is what writes SPECIFICS=YES.
    p.qhex = {
        {true},
        {{'i', true, PagingStyle::Noral, false, "0x100", "4", "0x80", "16", "pump", "pump.hex", {".text"}}}};
    // Promic is written as Paging=2. The suffixes stand side by side here, whereas the text puts
    // LsDir between them.
    p.qlabs = {{}, {{true, false, true, PagingStyle::Promic, ".l1", ".l2", "abs"}}};
    // PagingMode is stored as its number: Physical gives Paged=1, and Logical below gives Paged=2.
    p.qv695 = {{}, {{true, false, PagingMode::Physical, true, false, true, "pump.695", "small"}}};
    p.qvdwarf = {{true}, {{PagingMode::Logical, true, false, true, false, true, "0x8000", "14", "pump.elf"}}};
    // Index 0 before the link is PreUser1 and index 1 after it is User2. The two filters left
    // alone are still written, with Exec=NO and an empty Cmd.
    p.preLinkFilters[0] = {true, "stamp"};
    p.postLinkFilters[1] = {true, "flash"};
}

void FillContents(ProjectRecord& p) {
    // The % in Io%d, as in the project name 100%s, must reach the file unchanged, which it would
    // not if a name were ever used as a format string.
    ProjectGroup& io = InsertGroupSorted(p, nullptr, "Io%d");
    // Index 0 goes to the C Compiler section of the group. The assembler override stays empty, yet
    // its section is written as well.
    io.overrides[0].optionString = "cc +fast";
    io.overrides[0].userFlags = "-g";
    ProjectGroup& serial = InsertGroupSorted(p, &io, "Serial");
    // The cast assigns just the ProjectScope part, that is defines, time of their change and
    // documents, and leaves the name and parent of the group as they are.
    static_cast<ProjectScope&>(serial) = {{"BAUD=9600"}, 77, {"uart.pdf"}};
    ProjectFile& uart = InsertProjectFile(p, &serial, "uart.c");
    uart.excluded = true;
    // A C source is given the assembler on purpose, so that the chosen tool and the kind of file
    // can be told apart after reading.
    uart.tool = &AssemblerList()[0];

    ProjectFile& main = InsertProjectFile(p, nullptr, "src\\main.c");
    static_cast<ProjectScope&>(main) = {{"MAIN"}, 55, {"main.txt"}};
    main.tool = &CompilerList()[0];
    main.command = "cc -no";
    main.userFlags = "-v";
    // Headers keep the case of their letters, so Inc\Z.h must not come back as inc\z.h.
    p.headers = {{"Inc\\Z.h"}, {"inc\\a.h"}};
    p.libraries = {{"maths.abc"}};
}

void FillEverything(ProjectRecord& p) {
    // The time of change, 3000000000, is above 2147483647 and would be damaged in a signed 32-bit
    // number.
    static_cast<ProjectScope&>(p) = {{"A=1", "B"}, 3'000'000'000, {"new.txt", "old.txt"}};
    p.kind = ProjectKind::Library;
    p.assemblerPreprocess = p.directoryGiven = true;
    p.directory = "d:\\src";
    p.directoryFilter = "*.c;*.h";
    p.includePath = "inc;..\\inc";
    p.includeFilter = "*.h";
    p.objectDirectory = "obj";
    p.listingDirectory = "lst";
    p.objectPath = "old|older";
    p.name = "100%s";
    p.description = "A pump";
    // A library writes this name as ExecName, and reading gives it to the librarian. The linker
    // has an output of its own, pump.abc.
    p.outputFile = "pump.lib";
    p.target = {"CHIP1", "devices\\small", false, true, false, StartupKind::UserDefined, true};
    FillTools(p);
    FillContents(p);
}

// The path matters to the result: it gives the base name Pump, the default directory C:\work, and
// the place from which a relative Directory is resolved.
std::unique_ptr<ProjectRecord> Read(std::string_view text, const ProjectFileContext& context = kContext) {
    return ReadProject(Profile{text}, "C:\\work\\Pump.prjabc", context);
}

// The text in over is what the file held before, so keys that the writer does not know can be seen
// to survive. Line ends are brought to LF because the expected raw strings have them so.
std::string Written(const ProjectRecord& project, std::string_view over = "") {
    Profile profile{over};
    WriteProject(profile, project, kView, kContext);
    return WithLf(profile.Text());
}

// "a.c Group(b.c Inner())"
template <typename Parent>
std::string Outline(const Parent& parent) {
    // Files come before groups, and an empty group still shows its brackets, as in "B()". The
    // order is that of the lists, so sorting shows up as well.
    StringList entries;
    for (const ProjectFile& file : parent.files) entries.push_back(file.path);
    for (const ProjectGroup& group : parent.groups)
        entries.push_back(group.name + '(' + Outline(group) + ')');
    return Join(entries, " ");
}

// The tool lists and the default project outlive a test. Without a fresh start, options read by
// one test would appear in the text written by the next.
class ProjectFileFormat : public testing::Test {
    void SetUp() override { InstallSampleTools(); }
    void TearDown() override { DefaultProject().debuggers = {}; }
};

TEST_F(ProjectFileFormat, WritesEveryKeyInItsPlace) {
    ProjectRecord project;
    FillEverything(project);
    // The whole text is compared, so the order of sections and keys counts, not just their values.
    EXPECT_EQ(Written(project), kEverything);
}

// The test above ties each key to its field, so what comes back the same was read into the right one.
TEST_F(ProjectFileFormat, ReadsEveryKey) {
    const auto project = Read(kEverything);
    EXPECT_EQ(Written(*project), kEverything);
    // The 8 is the tab width for a file that has none; the file says -3, and that wins.
    EXPECT_EQ(ReadViewSettings(Profile{kEverything}, 8), kView);

    EXPECT_EQ(project->baseName, "Pump");
    EXPECT_EQ(project->librarian.outputFile, "pump.lib");
    EXPECT_EQ(project->files.front().displayName, "main.c");
    EXPECT_EQ(project->headers.front().displayName, "Z.h");
    const ProjectGroup& serial = project->groups.front().groups.front();
    // The pointers to parent and group must lead to the nodes of this record, since the tree is
    // walked through them.
    EXPECT_EQ(serial.parent, &project->groups.front());
    EXPECT_EQ(serial.files.front().group, &serial);
    // The kind follows from the extension .c, even though TOOL names the assembler for this file.
    EXPECT_EQ(serial.files.front().kind, BuildFileKind::C);

    // The same text under an empty context shows the full path, and drops the paging of data
    // although Dpaged=YES is there.
    const auto plain = Read(kEverything, {});
    EXPECT_EQ(plain->files.front().displayName, "src\\main.c");
    EXPECT_FALSE(plain->qv695.settings->dataPaging);
}

TEST_F(ProjectFileFormat, AnEmptyProjectHasOnlyTheFixedSections) {
    const std::string text = Written(ProjectRecord{});
    std::string sections;
    // Collecting just the headings keeps the test independent of default values. Target, defines,
    // groups and files have no section when there is nothing to put in them.
    for (const std::string_view line : SplitLines(text)) sections += line.starts_with('[') ? line : "";
    EXPECT_EQ(sections,
              "[Project][Assembler][C Compiler][Librarian][Linker][Debug][Debug1][EXTTOOL][Qobj][Qprd]"
              "[Builder.Qobj][Builder.Qprd][Builder.Qhex][Builder.Qlabs][Builder.Qv695][Builder.QvDwf]"
              "[Builder.PreUser1][Builder.User1][Builder.PreUser2][Builder.User2]");
    EXPECT_FALSE(Profile{text}.Find("Project", "Directory"));
}

TEST_F(ProjectFileFormat, EveryStartupKindHasAName) {
    const std::pair<StartupKind, const char*> cases[] = {{StartupKind::None, "????"},
                                                         {StartupKind::Standard, "Std"},
                                                         {StartupKind::DataInitialization, "Init"},
                                                         {StartupKind::UserDefined, "Custom"}};
    for (const auto& [kind, name] : cases) {
        ProjectRecord project;
        project.target = TargetChoice{.name = "CHIP1", .startup = kind};
        const Profile written{Written(project)};
        EXPECT_EQ(written.Read("Target", "Startup"), name);
        EXPECT_EQ(ReadTarget(written)->startup, kind) << name;
    }
}

// Defaults come from several places: some are fixed, the debugger is that of DefaultProject, and
// the compiler command is the one already in the tool list.
TEST_F(ProjectFileFormat, MissingKeysHaveDefaults) {
    DefaultProject().debuggers[0].command = "default.exe";
    CompilerList()[0].optionString = "cc -kept";
    CompilerList()[0].userFlags = "-dropped";
    const auto project = Read("[Project]\nExecName=a.out\n[Debug]\nOptions=-x\n[Builder.Qhex]\nFormat=i\n");

    EXPECT_EQ(project->kind, ProjectKind::Application);
    EXPECT_FALSE(project->target || project->assemblerPreprocess || project->directoryGiven);
    // A file without VURLREV counts as one of an old revision.
    EXPECT_TRUE(project->IsOldRevision());
    // Without a Directory key the folder of the project file is used, while directoryGiven stays
    // false.
    EXPECT_EQ(project->directory, "C:\\work");
    // Type is missing, so this is an application, and ExecName goes to the linker and not to the
    // librarian.
    EXPECT_EQ(project->linker.outputFile, "a.out");
    EXPECT_EQ(project->debuggers[0].command, "default.exe");
    // Options without a Cmd are not taken: the debugger comes whole from DefaultProject, and -x is
    // dropped.
    EXPECT_EQ(project->debuggers[0].options, "");
    // Format=i alone does not create settings, because SPECIFICS is missing.
    EXPECT_FALSE(project->qhex.settings);
    EXPECT_EQ(CompilerList()[0].optionString, "cc -kept");
    // The command in the tool list survives a file that has no compiler section, but the user
    // flags are cleared.
    EXPECT_EQ(CompilerList()[0].userFlags, "");
    EXPECT_EQ(ReadViewSettings({}, 5), (ViewSettings{5, true, true, true}));
}

// Section and key names match in any case, but values differ in how strictly they are read, so
// each spelling below has its own expectation.
TEST_F(ProjectFileFormat, ReadsOtherSpellings) {
    const auto project = Read(R"([project]
TYPE=application
VurlRev=10
ASM_PREPROCESS=1
Directory=..\shared
[Target]
Derivative=X
Startup=INIT
Generic=YES
[C Compiler]
Cmd=
UserFlags=-passed-by
[cc]
Cmd=cc -old
Extensions=.c;.cx
[Linker]
InCmd=Link.LKF
[Builder.Qhex]
Cmd=qhex -fi
SPECIFICS=y
Paginated=Yes
[Builder.Qv695]
SPECIFICS=YES
Paged=y
[Builder.QvDwf]
SPECIFICS=YES
Paged=9
[Groups]
1=Beta
2=Alpha
[GROUP1FILES]
1=Z.CX
2=B.S
3=
4=unseen.c
[GROUP1FILE1OPTS]
IGNORE=yes
TOOL=nothing
[GROUP1FILE2OPTS]
TOOL=cc
)");
    // The value application in lower case is not recognised and gives a library, whereas a missing
    // Type gives an application.
    EXPECT_EQ(project->kind, ProjectKind::Library);
    // VurlRev=10 gives revision 1, not 10.
    EXPECT_EQ(project->revision, 1);
    EXPECT_TRUE(project->assemblerPreprocess);
    EXPECT_EQ(project->directory, "C:\\shared");
    EXPECT_EQ(project->target->startup, StartupKind::DataInitialization);
    EXPECT_FALSE(project->target->generic);
    // The [C Compiler] section has an empty Cmd, so [cc] is read in its place, and -passed-by must
    // not be mixed with its command.
    EXPECT_EQ(CompilerList()[0].optionString + CompilerList()[0].userFlags, "cc -old");
    EXPECT_EQ(project->linker.commandFile, "link.lkf");
    EXPECT_EQ(project->qhex.commandLine, "qhex -fi");
    // SPECIFICS=y is enough to create the settings, and the missing Format falls back to 'm'.
    EXPECT_EQ(project->qhex.settings->format, 'm');
    EXPECT_EQ(project->qhex.settings->paging, PagingStyle::Standard);
    EXPECT_EQ(project->qv695.settings->paging, PagingMode::Physical);
    // A number without a named mode is kept as it is, so that it can be written again.
    EXPECT_EQ(project->qvdwarf.settings->paging, PagingMode{9});

    // The empty third entry ends the list, so unseen.c is not read. Names are put in lower case
    // and sorted, which places B.S, the second entry, in front.
    ASSERT_EQ(Outline(*project), "Alpha() Beta(b.s z.cx)");
    const std::list<ProjectFile>& files = project->groups.back().files;
    EXPECT_EQ(files.front().tool, &CompilerList()[0]);
    // The kind is C because [cc] lists .cx among its extensions.
    EXPECT_EQ(files.back().kind, BuildFileKind::C);
    // IGNORE=yes in lower case does not exclude the file, and the unknown TOOL=nothing leaves it
    // without a tool.
    EXPECT_FALSE(files.back().excluded || files.back().tool);
    EXPECT_FALSE(ReadTarget(Profile{"[Target]\nDerivative=UNKNOWN\nDirectory=x"}));
}

// A tool that is not installed here, a mode of a later version, a relative directory: what the
// record cannot use stays as it was, so that saving the project loses nothing.
TEST_F(ProjectFileFormat, WhatCannotBeUsedIsWrittenBackAsItWasRead) {
    constexpr std::string_view kOdd = R"([Project]
Directory=..\shared
DefsChanged=-7
[Builder.Qlabs]
SPECIFICS=YES
Paging=7
[Builder.Qv695]
SPECIFICS=YES
Paged=3
[Builder.QvDwf]
SPECIFICS=YES
Paged=n
[Files]
1=a.s
[FILE1OPTS]
TOOL=Old Compiler
DefsChanged=-1
)";
    const auto project = Read(kOdd);
    EXPECT_EQ(project->directory, "C:\\shared");
    EXPECT_EQ(project->files.front().tool, nullptr);
    project->files.front().tool = &AssemblerList()[0];  // as the load gives it by its extension

    // All values come back as they were read but one: Paged=n is written as the number 0. The tool
    // name Old Compiler stays even though the file has meanwhile been given an assembler.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Project", "Directory", "..\\shared"}, {"Project", "DefsChanged", "-7"},
        {"Builder.Qlabs", "Paging", "7"},       {"Builder.Qv695", "Paged", "3"},
        {"Builder.QvDwf", "Paged", "0"},        {"FILE1OPTS", "TOOL", "Old Compiler"},
        {"FILE1OPTS", "DefsChanged", "-1"},
    };
    const Profile written{Written(*project)};
    for (const auto& [section, key, value] : cases) {
        EXPECT_EQ(written.Read(section, key), value) << section << ' ' << key;
    }

    // Once the directory changes, it is named whole.
    project->directory = "C:\\elsewhere";
    EXPECT_EQ(Profile{Written(*project)}.Read("Project", "Directory"), "C:\\elsewhere");
    // An unchanged relative directory, here a single dot, is not replaced by the full path it
    // stands for.
    EXPECT_EQ(Profile{Written(*Read("[Project]\nDirectory=.\n"))}.Read("Project", "Directory"), ".");
}

// Inner within Outer, and OuterInner, keep their sub-groups under one name.
TEST_F(ProjectFileFormat, GroupsThatShareAListOfSubGroupsAreReported) {
    // The list is static so that the lambda can reach it without a capture. It gathers the reports
    // of every Read with this context, hence the clearing between the steps.
    static StringList reports;
    ProjectFileContext context = kContext;
    context.report = [](std::string_view text) { reports.emplace_back(text); };

    constexpr std::string_view kShared = R"([Groups]
1=A
2=AB
[AGroups]
A1=B
[ABGroups]
AB1=C
[ABGROUP1FILES]
1=c1.c
)";
    // A\B and AB both look for [ABGroups]. A\B is reached first and gets C with its file, so AB
    // stays empty.
    EXPECT_EQ(Outline(*Read(kShared, context)), "A(B(C(c1.c))) AB()");
    EXPECT_THAT(reports, ElementsAre("File Groups A\\B and AB share one list of sub-groups in the project "
                                     "file.\nAll of them are shown in A\\B. Rename one of the two groups."));

    reports.clear();
    // Without an [ABGroups] section there is no list to share, and so nothing to report.
    EXPECT_EQ(Outline(*Read("[Groups]\n1=A\n2=AB\n[AGroups]\nA1=B\n", context)), "A(B()) AB()");
    EXPECT_THAT(reports, IsEmpty());

    // Two groups whose group files are one file on Windows: the link would take one group's objects
    // twice and the other's not at all.
    const std::pair<std::string_view, std::string_view> sharedFiles[] = {
        {"[Groups]\n1=a\n2=A\n", "File Groups A and a share one group file, .Vurl_Groups\\A.grp.\n"},
        {"[Groups]\n1=a_b\n2=a:b\n",
         "File Groups a:b and a_b share one group file, .Vurl_Groups\\a_b.grp.\n"},
        {"[Groups]\n1=Con\n2=CON_\n",
         "File Groups CON_ and Con share one group file, .Vurl_Groups\\CON_.grp.\n"},
        {"[Groups]\n1=Io\n2=io.Uart\n[IoGroups]\nIo1=uart\n",
         "File Groups Io\\uart and io.Uart share one group file, .Vurl_Groups\\Io.uart.grp.\n"},
        {"[Groups]\n1=Con\n2=con.b\n[ConGroups]\nCon1=B\n",
         "File Groups Con\\B and con.b share one group file, .Vurl_Groups\\Con_.B.grp.\n"},
    };
    // Each text brings two paths to one file name. Con\B, for instance, becomes Con_.B and con.b
    // becomes con_.b, which differ in case alone.
    for (const auto& [text, complaint] : sharedFiles) {
        reports.clear();
        Read(text, context);
        EXPECT_THAT(reports, ElementsAre(CatStrings(complaint,
                                                    "The link takes the objects of one of them only. "
                                                    "Rename one of the two groups.")))
            << text;
    }
    reports.clear();
    // These come close without meeting: the top-level a has no Con_ before it, and Con\b and Con.a
    // give Con_.b and Con_.a.
    Read("[Groups]\n1=Con\n2=Con.a\n3=a\n4=Aux.grp\n[ConGroups]\nCon1=b\n", context);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ProjectFileFormat, CountsThatDoNotFitTheirEntries) {
    // The three lists treat the gap at the second entry differently. Project defines end there.
    // File defines fill it with an empty text. Documents drop what came before it: a count of 3
    // leaves just c, and with 4 the missing DOC3 drops that too. The largest count must not
    // produce two billion empty defines, so that list ends at C.
    const struct {
        const char* count;
        StringList projectDefines;
        StringList fileDefines;
        StringList documents;
    } cases[] = {
        {"1", {"A"}, {"A"}, {"a"}},
        {"3", {"A"}, {"A", "", "C"}, {"c"}},
        {"4", {"A"}, {"A", "", "C", ""}, {}},
        {"-5", {}, {}, {}},
        {"2147483647", {"A"}, {"A", "", "C"}, {}},
    };
    for (const auto& [count, projectDefines, fileDefines, documents] : cases) {
        const auto project = Read(CatStrings("[PROJ_DEFINES]\nNumber=", count, "\n1=A\n3=C\n[Files]\n1=a.c\n",
                                             "[FILE1OPTS]\nNbDefines=", count, "\nDEF0=A\nDEF2=C\n",
                                             "NbDocs=", count, "\nDOC0=a\nDOC2=c\n"));
        EXPECT_EQ(project->defines, projectDefines) << count;
        EXPECT_EQ(project->files.front().defines, fileDefines) << count;
        EXPECT_EQ(project->files.front().documents, documents) << count;
    }

    // Keys left out and keys left empty come back as they were.
    const auto sparse = Read(
        "[Files]\n1=a.c\n[FILE1OPTS]\nNbDefines=40\nDEF0=A\nDEF5=\nDEF39=Z\nNbDocs=3\nDOC0=a\nDOC1=\nDOC2="
        "c\n");
    // DEF0 and DEF39 hold text and the 38 entries between them are empty, whether their key was
    // empty like DEF5 or missing.
    StringList defines(40);
    defines.front() = "A";
    defines.back() = "Z";
    const auto again = Read(Written(*sparse));
    for (const ProjectRecord* project : {sparse.get(), again.get()}) {
        EXPECT_EQ(project->files.front().defines, defines);
        // DOC1 is there with an empty value, so it is an entry and not a gap, and a is kept.
        EXPECT_THAT(project->files.front().documents, ElementsAre("a", "", "c"));
    }

    // The empty entries made up for missing keys are bounded in the whole file, not in each list.
    const auto large = Read(
        "[Files]\n1=a.c\n2=b.c\n[FILE1OPTS]\nNbDefines=10000\nDEF0=A\nDEF9999=Z\n"
        "[FILE2OPTS]\nNbDefines=10000\nDEF0=A\nDEF2=C\nDEF9999=Z\n");
    // This list needs 9998 made-up entries, which uses up most of what the file may have. The
    // second list still gets one for DEF1, but not the 9996 between DEF2 and DEF9999, so it ends
    // at C and loses Z.
    EXPECT_EQ(large->files.front().defines.size(), 10000u);
    EXPECT_EQ(large->files.front().defines.back(), "Z");
    EXPECT_EQ(large->files.back().defines, StringList({"A", "", "C"}));
}

TEST_F(ProjectFileFormat, DamagedGroupsEndAndKeepTheirFiles) {
    const auto unnamed = Read("[Groups]\n1=\n2=\" \"\n3=B\n[GROUP1FILES]\n1=a.c\n");
    // The made-up names carry a running number and are sorted like others, so B moves to the
    // front. The file a.c stays with the first entry, the one it was listed under.
    EXPECT_EQ(Outline(*unnamed), "B() Unnamed_1(a.c) Unnamed_2()");
    // The names made up for them stay out of the file, unless a sub-group is listed under one.
    EXPECT_THAT(Profile{Written(*unnamed)}.ReadSection("Groups"), ElementsAre("1=B", "2=", "3="));
    InsertGroupSorted(*unnamed, &unnamed->groups.back(), "Kid");
    const Profile named{Written(*unnamed)};
    // The sub-group list is found by the name of its parent, so Unnamed_2 has to be written now,
    // while Unnamed_1 stays empty.
    EXPECT_THAT(named.ReadSection("Groups"), ElementsAre("1=B", "2=", "3=Unnamed_2"));
    EXPECT_EQ(named.Read("Unnamed_2Groups", "Unnamed_21"), "Kid");

    // Two groups of one name on each of 40 levels stand for 2^40 groups.
    std::string doubling;
    // Each round adds a section for a prefix one letter longer, and in each both a and A lead to
    // the same next section.
    for (std::string prefix; prefix.size() < 40; prefix += 'a') {
        doubling += CatStrings('[', prefix, "Groups]\n", prefix, "1=a\n", prefix, "2=A\n");
    }
    // A list goes to the first of the two groups that asks for it, so each of the 40 levels adds
    // two groups: 80 in all.
    EXPECT_EQ(AllGroups(*Read(doubling)).size(), 80u);

    std::string deep;
    for (std::string prefix; prefix.size() < 2000; prefix += 'a') {
        deep += CatStrings('[', prefix, "Groups]\n", prefix, "1=a\n");
    }
    // The text nests 2000 groups, and reading stops at a depth below 200.
    EXPECT_LT(AllGroups(*Read(deep)).size(), 200u);
}

TEST_F(ProjectFileFormat, AnUpdateKeepsForeignKeysAndMixesNothingUp) {
    // Both the groups and the files change places when they are sorted.
    constexpr std::string_view kOld = R"([Project]
Colour=blue
[Groups]
1=Beta
2=Alpha
[GROUP1FILES]
1=b1.c
2=b2.c
[GROUP1DEFINES]
NbDefines=1
DEF0=BETA
[GROUP2FILES]
1=a1.c
[Files]
1=z.c
2=m.c
[FILE1OPTS]
CompCmd=cc -z
Owner=kim
)";
    // The record is written over the text it came from, the hard case: after sorting, group 1 is
    // Alpha and file 1 is m.c, while the old sections with those numbers still describe Beta and
    // z.c.
    const std::string updated = Written(*Read(kOld), kOld);
    EXPECT_EQ(Profile{updated}.Read("Project", "Colour"), "blue");
    // A foreign key stays in its section and does not follow z.c to its new number.
    EXPECT_EQ(Profile{updated}.Read("FILE1OPTS", "Owner"), "kim");

    const auto project = Read(updated);
    // Writing also brings the revision up to date, though the old text had none.
    EXPECT_FALSE(project->IsOldRevision());
    EXPECT_EQ(Outline(*project), "m.c z.c Alpha(a1.c) Beta(b1.c b2.c)");
    // Alpha now owns [GROUP1DEFINES], so the old BETA must have been removed from there and
    // written for group 2.
    EXPECT_THAT(project->groups.front().defines, IsEmpty());
    EXPECT_THAT(project->groups.back().defines, ElementsAre("BETA"));
    // The same holds for files: m.c must not inherit the old CompCmd of FILE1OPTS, which has to
    // follow z.c.
    EXPECT_THAT(project->files,
                ElementsAre(Field(&ProjectFile::command, ""), Field(&ProjectFile::command, "cc -z")));
}

TEST_F(ProjectFileFormat, AToolWithoutOptionsKeepsItsOtherSettings) {
    CompilerList()[0].userFlags = "-pc";
    const std::string text = Written(ProjectRecord{});
    // Installing the tools again clears the flag from the list, so the value checked below can
    // only come from the text.
    InstallSampleTools();
    Read(text);
    EXPECT_EQ(CompilerList()[0].userFlags, "-pc");
}

}  // namespace
}  // namespace vurl
