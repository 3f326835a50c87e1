#pragma once

namespace vurl {

// Which utilities and user filters a Build of the current project runs.
void ConfigureBuilder();

}  // namespace vurl
