#pragma once

#include <string>
#include <string_view>

namespace vurl {

// The maker's site for a telephone country code. The addresses are settings of the build.
std::string_view WebAddress(int country);

// The browser's registered command with the address in place of its last argument, if it has one.
std::string BrowserCommand(std::string_view registered, std::string_view address);

}  // namespace vurl
