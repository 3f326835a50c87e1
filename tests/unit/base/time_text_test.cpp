#include "base/time_text.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace vurl {
namespace {

// The runtime's own text, without its newline, is what the headers and the tree have always shown.
std::string RuntimeText(CalendarTime time) {
    const auto seconds = static_cast<std::time_t>(time);
    std::string text = std::asctime(std::localtime(&seconds));
    text.pop_back();
    return text;
}

TEST(TimeText, ReadsAsTheRuntimeWritesIt) {
    // A day of one digit, midnight, a leap day, the turn of a year and a date past 2038.
    for (const CalendarTime time : {CalendarTime{0}, CalendarTime{951782400}, CalendarTime{1704067199},
                                    CalendarTime{1717243200}, CalendarTime{4102444800}}) {
        EXPECT_EQ(TimeString(time), RuntimeText(time)) << time;
    }
    EXPECT_EQ(TimeString(CurrentTime()).size(), 24u);
}

TEST(TimeText, AnUnknownTimeIsAQuestionMark) {
    EXPECT_EQ(FileTimeText(std::nullopt), " ? ");
}

}  // namespace
}  // namespace vurl
