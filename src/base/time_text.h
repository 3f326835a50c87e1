#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/disk.h"

namespace vurl {

// Seconds since 1970.
using CalendarTime = std::int64_t;

CalendarTime CurrentTime();

// Local time in 24 characters: "Sat May 21 10:15:00 2016".
std::string TimeString(CalendarTime time);
std::string CurrentTimeText();
// " ? " for a file that has no time.
std::string FileTimeText(std::optional<FileTime> time);

}  // namespace vurl
