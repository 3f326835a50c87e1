// The user configuration file.
#pragma once

#include <functional>

#include "base/profile.h"

namespace vurl {

// As it is on the disk now: another running Vurl may have written it.
Profile UserConfig();
// Changes keys of the file and keeps all the others.
[[nodiscard]] bool UpdateUserConfig(const std::function<void(Profile&)>& change);

// Applies the options, the font and the colours.
void LoadUserConfig();
// Gives the main window its stored place; true when it is to start maximized.
bool ReadWindowPlacement();
// The options, the font, the colours and the main window's place.
void WriteUserConfig(Profile& config);

// Load File Associations is read before the other options, and stored as soon as it changes.
void ReadAssociationsOption();
[[nodiscard]] bool WriteAssociationsOption();

}  // namespace vurl
