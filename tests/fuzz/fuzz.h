// A fuzz target defines Fuzz, which must survive any bytes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace vurl {

void Fuzz(std::string_view input);

// For what must hold beyond not crashing.
inline void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

}  // namespace vurl

// Each target is one source file, so this is defined once.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    vurl::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
