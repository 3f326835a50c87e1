#pragma once

namespace vurl {

// Connects the callbacks by which an area reaches one further out.
void ConnectAreas();

}  // namespace vurl
