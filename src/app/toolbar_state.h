#pragma once

namespace vurl {

// Brings the buttons up to date with the active editor, the clipboard and the project. It runs
// after every message, so it only reads state and allocates nothing.
void UpdateToolbar();

}  // namespace vurl
