#pragma once
// The device's local time and UTC offset.

#include <ctime>
#include <string>

namespace holdout {

class LocalClock {
public:
    static std::tm Now();
    // Seconds east of UTC at this moment (+19800 for UTC+5:30).
    static long UtcOffsetSeconds();
    // Whole hours of an offset, cut toward zero, as signed decimal text: "5", "-3", "0".
    static std::string OffsetHoursText(long offsetSeconds);
};

}  // namespace holdout
