#pragma once

namespace vurl {

// Writes the current project's group files and removes those of groups that are gone. False when the
// user has been told of one that cannot be written.
[[nodiscard]] bool BuildGroupFiles();

}  // namespace vurl
