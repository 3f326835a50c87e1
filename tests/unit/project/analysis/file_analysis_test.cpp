/*
 * Checks how a project's sources are analyzed: the command composed for a file, which result file
 * is accepted for it, how many sources need a new run, and how symbols are looked up afterwards.
 * Compiled turns a piece of C code into the bytes of an analysis file, and Add reads such bytes
 * back into a project file. The fixture keeps one project and one fake disk, so within a test each
 * step builds on the state left by the last.
 */
#include "project/analysis/file_analysis.h"

#include <gmock/gmock.h>

#include "build/tools/installed_tools.h"
#include "project/analysis/symbol_lookup.h"
#include "rules/analysis_file.h"
#include "tests/unit/support/fake_disk.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {
namespace {

using testing::ElementsAre;

constexpr FileTime kSecond = kFileTimePerSecond;

// What the stand-in driver writes for a source.
std::string Compiled(const std::string& path, const std::string& code, const std::string& includedFrom = "") {
    // Lines are numbered from 1, since the size is taken before the line is added. With
    // includedFrom, the definitions belong to path, but the file names includedFrom as the
    // compiled module; that is how a header's contents are imitated.
    std::vector<n16::SourceLine> lines;
    for (const std::string_view line : SplitLines(code))
        lines.push_back({path, lines.size() + 1, "", std::string{line}});
    return n16::FormatAnalysisFile(includedFrom.empty() ? path : includedFrom, n16::FindDefinitions(lines))
        .value();
}

class FileAnalysisTest : public testing::Test {
protected:
    FileAnalysisTest() { InstallSampleTools(); }

    // The source is put on the disk at second 10, the time that the freshness checks compare with.
    // CountsTheSourcesThatAreOutOfDate goes on using the returned reference after more files are
    // added, so inserting must not move the files already held.
    ProjectFile& Add(const std::string& path, ProjectGroup* group = nullptr, const std::string& code = "") {
        ProjectFile& file = InsertProjectFile(project_, group, path);
        disk_.Add(path, "", 10 * kSecond);
        SetFileAnalysis(file, {ReadAnalysisFile(Compiled(path, code), {path}).symbols});
        return file;
    }

    ProjectRecord project_;
    FakeDisk disk_;
};

TEST_F(FileAnalysisTest, ComposesTheCommand) {
    CompilerList()[0].optionString = "cc +debug";
    project_.includePath = "inc";
    project_.defines = {"A", "B=2"};
    ProjectFile& file = Add("my src\\a.b.c");
    EXPECT_EQ(AnalysisCommand(project_, file),
              R"(cc +debug  -i"inc" -dA -dB=2 -sa -q -co.Vurl_Temp "my src\a.b.c")");
    project_.includePath.clear();
    // A file's own defines replace those of the project: -dA and -dB=2 are gone, not merely
    // followed by -dOWN.
    file.defines = {"OWN"};
    EXPECT_EQ(AnalysisCommand(project_, file), R"(cc +debug  -dOWN -sa -q -co.Vurl_Temp "my src\a.b.c")");
    // The folder and the last extension are dropped, so sources with the same name in different
    // folders share one result file.
    EXPECT_EQ(SbxFileName(file.path), ".Vurl_Temp\\a.b.sbx");
}

TEST_F(FileAnalysisTest, TakesOnlyAFreshFileThatWasWrittenForTheSource) {
    // Equal times count as fresh, so 10 is taken and 9 is not. The module named in the file must
    // be the source itself, ignoring case; being included by a namesake is not enough. A file that
    // names no module, even a damaged one, is taken, as nothing in it points to another source.
    const struct {
        const char* what;
        std::string bytes;
        FileTime time;
        bool taken;
    } cases[] = {
        {"its own", Compiled("A\\util.c", "int x;"), 10, true},
        {"older", Compiled("a\\util.c", "int x;"), 9, false},
        {"with its header", Compiled("a\\util.h", "int x;", "a\\util.c"), 10, true},
        {"a namesake's", Compiled("b\\util.c", "int x;"), 10, false},
        {"a namesake's that includes it", Compiled("a\\util.c", "int x;", "b\\util.c"), 10, false},
        {"naming no module", "  ", 10, true},
        {"damaged", "rubbish", 10, true},
    };
    for (const auto& [what, bytes, time, taken] : cases) {
        FakeDisk disk;
        disk.Add(".Vurl_Temp\\util.sbx", bytes, time);
        EXPECT_EQ(ReadCurrentAnalysis({"a\\util.c", "c:\\work"}, 10, disk).has_value(), taken) << what;
    }
}

TEST_F(FileAnalysisTest, CountsTheSourcesThatAreOutOfDate) {
    ProjectGroup& inner = InsertGroupSorted(project_, &InsertGroupSorted(project_, nullptr, "A"), "B");
    ProjectFile& file = Add("sub\\a.c", &inner);
    Add("start.s");
    Add("ignored.c").excluded = true;
    InsertProjectFile(project_, nullptr, "missing.c");
    // Only sub\a.c counts: the assembler source, the excluded file and the file absent from the
    // disk are left out.
    EXPECT_EQ(CountFilesToAnalyze(project_, disk_), 1);

    disk_.Add(".Vurl_Temp\\a.sbx", "", 10 * kSecond);
    EXPECT_EQ(CountFilesToAnalyze(project_, disk_), 0);
    // A stamp on the loaded analysis decides even though a.sbx is still on the disk. Stamp 10 is
    // too old for a source of second 10, and 11 is enough.
    SetFileAnalysis(file, {.stamp = 10});
    EXPECT_EQ(CountFilesToAnalyze(project_, disk_), 1);
    SetFileAnalysis(file, {.stamp = 11});
    EXPECT_EQ(CountFilesToAnalyze(project_, disk_), 0);
    // This source shares the name a.sbx with sub\a.c, so the fresh file on the disk does not count
    // for it.
    Add("other\\a.c");
    EXPECT_EQ(CountFilesToAnalyze(project_, disk_), 1);

    // For 50 modules nothing is asked; for 120 the user has to agree first.
    EXPECT_EQ(RebuildQuestion(50), std::nullopt);
    EXPECT_EQ(RebuildQuestion(120),
              "Need to rebuild data for 120 modules which will require approx 3 minutes\n\n" +
                  std::string(26, ' ') + "Do you want to continue ?");
}

TEST_F(FileAnalysisTest, LooksNamesUpInTheirOrder) {
    Add("top.c", nullptr, "int main(void) {} int both; static int hidden; int shown;");
    Add("grouped.c", &InsertGroupSorted(project_, nullptr, "G"), "int main(int argc) {} void both(void) {}")
        .excluded = true;

    // The two lookups disagree on purpose of order: the signature of main comes from the grouped
    // file, while FindSymbolNamed prefers the one in top.c. An excluded file is searched by both.
    EXPECT_EQ(GetFunctionSignature(project_, "main"), "main(int  argc)");
    EXPECT_EQ(GetFunctionSignature(project_, "ma"), "");
    EXPECT_EQ(FindSymbolNamed(project_, "main").value().Path(), "top.c");
    // A function is found before a variable of the same name, so both leads to grouped.c although
    // top.c has the variable.
    EXPECT_EQ(FindSymbolNamed(project_, "both").value().Path(), "grouped.c");
    EXPECT_TRUE(FindSymbolNamed(project_, "shown"));
    // A static variable, a name in the wrong case, an argument and an empty name are not found.
    for (const char* name : {"hidden", "Shown", "argc", ""})
        EXPECT_FALSE(FindSymbolNamed(project_, name)) << name;
}

TEST(StandInDriver, DescribesOrdinaryDeclarations) {
    const SbxContents contents = ReadAnalysisFile(Compiled("a.c", R"(typedef unsigned char byte, *bytes;
        struct point { int x, y; } origin = {1, 2}, *corners[4];
        extern int elsewhere; int declared(int a); UNKNOWN what; @ ;
        static const long unsigned int big = (1, 2);
        void (*const vectors[0x10])(void);
        bytes
        find(byte key, const char *names[], int (*same)(int a, int b), ...)
        { int local; {}
        })"),
                                                  {"a.c"});
    StringList texts;
    for (const VariableInfo& variable : contents.symbols.variables) texts.push_back(variable.declaration);
    // The typedefs, the extern, the prototype and the unknown type leave no variable. The comma
    // inside (1, 2) does not start another declarator, const is dropped, and 0x10 is written as
    // 16.
    EXPECT_THAT(texts, ElementsAre("struct point origin", "struct point *corners[4]",
                                   "static unsigned long  big", "void  (*vectors[16])()"));
    ASSERT_EQ(contents.symbols.functions.size(), 1u);
    const FunctionInfo& function = contents.symbols.functions[0];
    // The typedef bytes is resolved to its base type and its star.
    EXPECT_EQ(function.declaration, "unsigned char  *find()");
    EXPECT_EQ(BuildSignatureText(function), "find(unsigned char  key, char  **names, int  (*same)())");
    EXPECT_EQ(std::pair(function.line, function.lastLine), std::pair(7, 9));
}

}  // namespace
}  // namespace vurl
