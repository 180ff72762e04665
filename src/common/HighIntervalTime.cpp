#include "common/HighIntervalTime.h"

#include "platform/core/Time.h"

namespace holdout {

bool HighIntervalTime::IsNextTime() {
    if (Time::time() < nextTime) return false;
    nextTime += interval;  // from the tick that was due, not from the late check
    return true;
}

}  // namespace holdout
