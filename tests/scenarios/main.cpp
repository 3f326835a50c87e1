#include <windows.h>

#include <gmock/gmock.h>

#include <cstdio>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // The application may still be running on its thread; there is nothing of it to tidy up.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), result);
}
