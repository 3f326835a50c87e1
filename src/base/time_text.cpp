#include "base/time_text.h"

#include <ctime>

#include "base/text.h"

namespace vurl {
namespace {

constexpr char kUnknownTime[] = " ? ";

}  // namespace

CalendarTime CurrentTime() {
    return std::time(nullptr);
}

std::string TimeString(CalendarTime time) {
    const auto seconds = static_cast<std::time_t>(time);
    const std::tm* local = std::localtime(&seconds);
    const char* text = local ? std::asctime(local) : nullptr;
    return text ? std::string{Trim(text)} : kUnknownTime;
}

std::string CurrentTimeText() {
    return TimeString(CurrentTime());
}

std::string FileTimeText(std::optional<FileTime> time) {
    return time ? TimeString(*time / kFileTimePerSecond) : kUnknownTime;
}

}  // namespace vurl
