/*
 * Breaks the system time into local fields; the offset comes from the same call, so it includes
 * any daylight saving in force.
 */
#include "net/common/LocalClock.h"

namespace holdout {

std::tm LocalClock::Now() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

long LocalClock::UtcOffsetSeconds() { return Now().tm_gmtoff; }

std::string LocalClock::OffsetHoursText(long offsetSeconds) { return std::to_string(offsetSeconds / 3600); }

}  // namespace holdout
