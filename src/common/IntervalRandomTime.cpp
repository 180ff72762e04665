/*
 * Keeps one due time on the game clock. Each reschedule draws from the shared random generator, so
 * it also advances the sequence other callers get.
 */
#include "common/IntervalRandomTime.h"

#include "common/RandomCenter.h"
#include "platform/core/Time.h"

namespace holdout {

IntervalRandomTime::IntervalRandomTime(float x, float y) : time{x, y}, nextTime(0) { RandomNextTime(); }

void IntervalRandomTime::RandomNextTime() {
    nextTime = Time::time() + RandomCenter::Instance().GetFloatRange(time.x, time.y);
}

bool IntervalRandomTime::IsNextTime() const { return nextTime < Time::time(); }

bool IntervalRandomTime::IsAutoNextTime() {
    if (!IsNextTime()) return false;
    RandomNextTime();
    return true;
}

}  // namespace holdout
