// The window that stands while the program starts.
#pragma once

#include <string_view>

namespace vurl {

// Without an application title there is none.
void ShowSplash();
// Does nothing while there is no splash.
void SplashStatus(std::string_view text);
void CloseSplash();

}  // namespace vurl
