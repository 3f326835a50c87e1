#pragma once

namespace vurl {

// Edits the current project's external command.
void ExternalCommandDialog();

}  // namespace vurl
