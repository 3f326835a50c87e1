#pragma once

#include <string>

namespace vurl {

void ShowAboutDialog(std::string compilerVersion);

}  // namespace vurl
