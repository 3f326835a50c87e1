#pragma once

namespace vurl {

// The current project's linker settings.
void EditLinkerOptions();

}  // namespace vurl
