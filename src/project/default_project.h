#pragma once

namespace vurl {

// Fills the default project, and the first compiler's and assembler's command lines, from the tool
// definitions profile. Tells the user what is missing, and then changes nothing.
[[nodiscard]] bool ReloadDefaultToolCommands();

// The same at start-up, with what is read only once.
[[nodiscard]] bool LoadDefaultToolCommands();

}  // namespace vurl
