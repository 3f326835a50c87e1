// Reading an analysis file of 20,000 symbols, against one of 2,000: ten would be linear.

#include <stdexcept>

#include "project/analysis/sbx_reader.h"
#include "rules/analysis_file.h"
#include "tests/bench/bench.h"

namespace vurl::test {
namespace {

// A variable, a function and its two arguments.
constexpr size_t kSymbolsPerLine = 4;

std::string AnalysisFile(size_t symbols) {
    std::vector<n16::SourceLine> lines;
    for (size_t line = 1; line <= symbols / kSymbolsPerLine; ++line) {
        lines.push_back({"a.c", line, "",
                         CatStrings("long total", line, "; int step", line, "(int count, char *text) {}")});
    }
    return n16::FormatAnalysisFile("a.c", n16::FindDefinitions(lines)).value();
}

// Every result is kept until the end, as in a project, so that both sizes pay for fresh memory.
// Otherwise the small file is read into pages that the heap has kept and the large one into new
// ones, and in a virtual machine the first touch of those can cost several times the reading.
double TimeReading(const std::string& bytes, int times) {
    std::vector<SbxContents> results(times);
    const double time = Time([&] {
        for (SbxContents& contents : results) contents = ReadAnalysisFile(bytes, {"a.c"});
    });
    if (results[0].damaged || results[0].symbols.IsEmpty()) throw std::runtime_error{"the file was not read"};
    return time / times;
}

void ReadAnalysis() {
    const std::string large = AnalysisFile(20'000);
    const std::string small = AnalysisFile(2'000);
    Compare(
        "read-analysis", [&] { return TimeReading(large, 5); }, [&] { return TimeReading(small, 50); }, 25);
}

const BenchCase kReadAnalysis{"read-analysis", ReadAnalysis};

}  // namespace
}  // namespace vurl::test
