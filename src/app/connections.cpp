#include "app/connections.h"

namespace vurl {

void ConnectAreas() {}

}  // namespace vurl
