// The library that knows the target processor's assembly language.
#pragma once

#include <string_view>

#include "vurl/target.h"

namespace vurl {

struct TargetFunctions {
    decltype(&::isADirective) isADirective = nullptr;
    decltype(&::isMnemonic) isMnemonic = nullptr;
    decltype(&::getDirectives) getDirectives = nullptr;
    decltype(&::getMnemonics) getMnemonics = nullptr;
};

// Loads it from the install directory, or tells the user why not.
[[nodiscard]] bool LoadTargetDll(std::string_view name);
void FreeTargetDll();

// All four are there once it is loaded.
const TargetFunctions& TargetDll();

}  // namespace vurl
