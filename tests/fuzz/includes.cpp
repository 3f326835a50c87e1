/*
 * Judges a C and an assembler source with one shared Staleness, and counts how often the disk is
 * asked for a header.
 */
#include "project/model/includes.h"

#include "project/model/staleness.h"
#include "tests/fuzz/fuzz.h"
#include "tests/unit/support/fake_disk.h"
#include "tests/unit/support/sample_tools.h"

namespace vurl {

// Form feeds cut the input into files, which may include each other.
void Fuzz(std::string_view input) {
    InstallSampleTools();
    constexpr const char* kNames[] = {"m.c", "m.s", "a.h", "b.h", "inc\\c.h"};
    const auto texts = Split(input, "\f");
    FakeDisk disk;
    // Pieces beyond the fifth are dropped, and with fewer pieces the later names are missing from
    // the disk, which is a case of its own.
    for (size_t index = 0; index < std::min(texts.size(), std::size(kNames)); ++index) {
        disk.Add(kNames[index], std::string{texts[index]});
    }
    disk.Add("m.o", "", 2);

    ProjectRecord project;
    project.includePath = "inc";
    Staleness staleness{project, disk};
    staleness.Judge(InsertProjectFile(project, nullptr, "m.c"), 1, IncludeSyntax::C);
    staleness.Judge(InsertProjectFile(project, nullptr, "m.s"), 1, IncludeSyntax::Assembler);
    Require(disk.TimesRead("inc\\c.h") <= 2, "a header is read once for each language");
    DependencyFileText(project, disk);
}

}  // namespace vurl
