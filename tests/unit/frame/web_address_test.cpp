/*
 * Checks that the address replaces the last argument of a registered browser command, quotes
 * included, or is appended when the command is only a program, even one whose quoted path holds a
 * blank.
 */
#include "frame/web_address.h"

#include <gtest/gtest.h>

namespace vurl {
namespace {

TEST(WebAddress, TakesThePlaceOfTheBrowsersLastArgument) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("C:\My Tools\web.exe" -url "%1")", R"("C:\My Tools\web.exe" -url site)"},
        {R"("C:\My Tools\web.exe")", R"("C:\My Tools\web.exe" site)"},
        {"web.exe %1 ", "web.exe site"},
        {"web.exe", "web.exe site"},
    };
    for (const auto& [registered, command] : cases) EXPECT_EQ(BrowserCommand(registered, "site"), command);
}

}  // namespace
}  // namespace vurl
