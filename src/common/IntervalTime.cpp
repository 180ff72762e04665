/*
 * Compares the game clock with a stored due time and restarts the wait when a check passes.
 */
#include "common/IntervalTime.h"

#include "platform/core/Time.h"

namespace holdout {

IntervalTime::IntervalTime(float interval) : IntervalTime(interval, interval) {}

IntervalTime::IntervalTime(float startInterval, float interval)
    : interval(interval), nextTime(Time::time() + startInterval) {}

bool IntervalTime::IsNextTime() {
    float now = Time::time();
    if (now <= nextTime) return false;
    // With an interval of 2 and a tick due at 10, a check at 13 sets 15.
    nextTime = now + interval;
    return true;
}

}  // namespace holdout
