/*
 * Runs PipedProcess against real children, mostly the trouble tool in the tools folder below the
 * module's directory. StartTrouble launches it in a chosen mode, and ReadToEnd alternates waiting
 * and reading until the child has finished, so a test can compare its whole output at once.
 */
#include "base/win/process.h"

#include <gtest/gtest.h>

#include "base/paths.h"
#include "base/win/files.h"

namespace vurl::test {
namespace {

std::unique_ptr<PipedProcess> StartTrouble(std::string_view arguments) {
    SystemError error;
    return PipedProcess::Start(
        CatStrings(Quoted(ModuleDirectory(nullptr) + "tools\\trouble.exe"), ' ', arguments), error);
}

std::string ReadToEnd(PipedProcess& child) {
    std::string output;
    while (!child.Finished()) {
        child.WaitOrMessage();
        output += child.Read();
    }
    return output;
}

TEST(PipedProcess, HandsOverAllOutputInOrder) {
    std::string expected;
    for (int line = 0; line < 100'000; ++line) expected += CatStrings(line, "\r\n");
    const auto flood = StartTrouble("flood 100000");
    ASSERT_TRUE(flood);
    EXPECT_TRUE(ReadToEnd(*flood) == expected + "end");

    const auto silent = StartTrouble("crash");
    EXPECT_EQ(ReadToEnd(*silent), "");
}

TEST(PipedProcess, AChildThatNeverReadsBlocksNothing) {
    const auto child = StartTrouble("sleep");
    ASSERT_TRUE(child);
    // Ten writes of 20,000 bytes go to a child that just sleeps; a Write that waited for its
    // reader would hang the test here.
    for (int round = 0; round < 10; ++round) child->Write(std::string(20'000, ' '));
    EXPECT_EQ(child->Read(), "");
    EXPECT_FALSE(child->Finished());
    child->Terminate();
    EXPECT_EQ(ReadToEnd(*child), "");
}

TEST(PipedProcess, TellsWhyItCannotStart) {
    SystemError error;
    EXPECT_FALSE(PipedProcess::Start("no-such-program", error));
    EXPECT_STREQ(error.call, "CreateProcess");
    EXPECT_EQ(error.code, DWORD{ERROR_FILE_NOT_FOUND});
}

}  // namespace
}  // namespace vurl::test
