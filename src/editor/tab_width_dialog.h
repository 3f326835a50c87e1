#pragma once

namespace vurl {

// Asks for the tab width, keeps it with the open project and applies it to the editors.
void EditTabWidth();

}  // namespace vurl
