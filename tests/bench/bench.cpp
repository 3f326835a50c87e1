// bench.exe CASE runs a case; without an argument it lists them.

#include "tests/bench/bench.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace vurl::test {
namespace {

std::map<std::string, void (*)()>& Cases() {
    static std::map<std::string, void (*)()> cases;
    return cases;
}

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

int RunCase(const char* name) try {
    Cases().at(name)();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::printf("%s failed: %s\n", name, error.what());
    return EXIT_FAILURE;
}

}  // namespace

BenchCase::BenchCase(const char* name, void (*run)()) {
    Cases()[name] = run;
}

double Time(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Compare(std::string_view name, const std::function<double()>& ours, const std::function<double()>& floor,
             int rounds) {
    std::vector<double> ourTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round < rounds; ++round) {
        floorTimes.push_back(floor());
        ourTimes.push_back(ours());
    }
    std::printf("%-24s %9.1f ms   floor %9.1f ms   ratio %.3g\n", std::string{name}.c_str(), Median(ourTimes),
                Median(floorTimes), Median(ourTimes) / Median(floorTimes));
}

}  // namespace vurl::test

int main(int argc, char** argv) {
    int result = EXIT_SUCCESS;
    if (argc == 2) {
        result = vurl::test::RunCase(argv[1]);
    } else {
        for (const auto& [name, run] : vurl::test::Cases()) std::puts(name.c_str());
    }
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), result);
}
