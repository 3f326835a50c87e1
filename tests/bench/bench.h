// Speed is shown as a ratio: our time against a floor measured in the same run.
#pragma once

#include <functional>
#include <string_view>

namespace vurl::test {

// Makes a case known: `const BenchCase kOpenFile{"open-file", OpenFile};`. Each runs in a process
// of its own, so it can start the application.
struct BenchCase {
    BenchCase(const char* name, void (*run)());
};

// In milliseconds.
double Time(const std::function<void()>& work);

// Takes turns between the two, each of which gives one time, and prints a line with the medians.
void Compare(std::string_view name, const std::function<double()>& ours, const std::function<double()>& floor,
             int rounds = 5);

}  // namespace vurl::test
