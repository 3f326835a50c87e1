/*
 * Feeds tables of association texts to the parsers and compares what comes back with a short text
 * form. A result that is absent is shown as "-", so that accepted and refused inputs fit in one
 * table.
 */
#include "project/browser/association_texts.h"

#include <gtest/gtest.h>

#include "base/text.h"

namespace vurl {
namespace {

using Case = std::pair<const char*, const char*>;

TEST(AssociationTexts, FindsTheProgramOfACommand) {
    // The first entry names Case because bare braces alone would give the list no element type.
    // Unquoted, a path may hold blanks before %1, but a switch such as /p leaves no program;
    // quoted, the same switch is accepted.
    for (const auto& [command, program] : {Case{R"(C:\Tools\View.EXE %1)", R"(c:\tools\view.exe)"},
                                           {R"("c:\my tools\view.exe" /p "%1")", R"(c:\my tools\view.exe)"},
                                           {R"(c:\my tools\view.exe %1)", R"(c:\my tools\view.exe)"},
                                           {"v.exe", "v.exe"},
                                           {"view.exe /p %1", "-"},
                                           {"view.com %1", "-"},
                                           {".exe", "-"},
                                           {"\"", "-"}}) {
        EXPECT_EQ(ProgramOfCommand(command).value_or("-"), program) << command;
    }
}

TEST(AssociationTexts, ReadsAnIconLocation) {
    // The last comma divides path from index, so the one in c:\a,b stays in the path, and 0x10 is
    // read as hexadecimal 16.
    for (const auto& [value, place] : {Case{"c:\\a,b\\View.exe,0x10", "c:\\a,b\\view.exe 16"},
                                       {"%root%\\view.exe,1", "-"},
                                       {"view.exe,-102", "-"},
                                       {"icons.dll,1", "-"},
                                       {"view.exe", "-"}}) {
        const auto icon = ParseIconLocation(value);
        EXPECT_EQ(icon ? CatStrings(icon->program, ' ', icon->index) : "-", place) << value;
    }
}

TEST(AssociationTexts, ReadsAnExtensionLine) {
    // The key gains a leading dot and all parts come back in lower case. A .com program or one
    // without an extension is accepted here, unlike in a command.
    for (const auto& [text, parts] : {Case{"TXT=Notepad.exe ^.TXT", ".txt|notepad.exe|.txt"},
                                      {"txt=notepad.exe", "-"},
                                      {"txt=notepad.exe ^", "-"},
                                      {"txt=notepad.exe ^  ", "-"},
                                      {"cmd=C:\\Tools\\Run.COM ^.cmd", ".cmd|c:\\tools\\run.com|.cmd"},
                                      {"pif=viewer ^.pif", ".pif|viewer|.pif"},
                                      {"notepad.exe ^.txt", "-"}}) {
        const auto line = ParseExtensionLine(text);
        EXPECT_EQ(line ? Join({line->key, line->program, line->extension}, "|") : "-", parts) << text;
    }
}

TEST(AssociationTexts, QuotesAProgramThatHoldsABlank) {
    // The document is quoted in both cases; the quotes around the program depend on its blank.
    EXPECT_EQ(OpenCommand("c:\\view.exe", "a.doc"), R"(c:\view.exe "a.doc")");
    EXPECT_EQ(OpenCommand("c:\\my tools\\view.exe", "a.doc"), R"("c:\my tools\view.exe" "a.doc")");
}

}  // namespace
}  // namespace vurl
