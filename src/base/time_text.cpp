#include "base/time_text.h"

#include <cstdio>
#include <ctime>

#include "base/text.h"

namespace vurl {
namespace {

constexpr char kUnknownTime[] = " ? ";

// The text of the C runtime's asctime, without its newline, composed as the C standard defines it.
std::string AsctimeText(const std::tm& time) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (time.tm_wday < 0 || time.tm_wday > 6 || time.tm_mon < 0 || time.tm_mon > 11) return kUnknownTime;
    char text[64];
    std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[time.tm_wday],
                  kMonths[time.tm_mon], time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec,
                  1900 + time.tm_year);
    return text;
}

}  // namespace

CalendarTime CurrentTime() {
    return std::time(nullptr);
}

std::string TimeString(CalendarTime time) {
    const auto seconds = static_cast<std::time_t>(time);
    const std::tm* local = std::localtime(&seconds);
    return local ? AsctimeText(*local) : kUnknownTime;
}

std::string CurrentTimeText() {
    return TimeString(CurrentTime());
}

std::string FileTimeText(std::optional<FileTime> time) {
    return time ? TimeString(*time / kFileTimePerSecond) : kUnknownTime;
}

}  // namespace vurl
