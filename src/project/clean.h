#pragma once

namespace vurl {

struct CleanChoice {
    bool objects = false;
    bool listings = false;
};

// Deletes what the tools have made of the open project's files.
void CleanProject(CleanChoice what);

}  // namespace vurl
