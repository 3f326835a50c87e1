#pragma once

namespace vurl {

// Reads the installed tools' option files, or tells the user which is missing. A malformed line
// ends the process.
[[nodiscard]] bool LoadOptionFiles();

}  // namespace vurl
