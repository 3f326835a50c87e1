// Runs a fuzz target once on each of the files named, without libFuzzer.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);

int main(int argc, char** argv) {
    for (const char* path : std::span{argv + 1, argv + argc}) {
        std::puts(path);
        std::ifstream file{path, std::ios::binary};
        if (!file) return EXIT_FAILURE;
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>{file}, {}};
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    return argc > 1 ? EXIT_SUCCESS : EXIT_FAILURE;
}
