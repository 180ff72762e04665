#pragma once
// A check that comes true after a random wait of x to y seconds of game time.

#include "platform/core/Vec2.h"

namespace holdout {

class IntervalRandomTime {
public:
    // Schedules the first tick at once.
    IntervalRandomTime(float x, float y);

    // Next tick a uniform [x, y] seconds from now.
    void RandomNextTime();
    // True once the tick is due; does not reschedule.
    bool IsNextTime() const;
    // The same test; when it is true the next tick is drawn.
    bool IsAutoNextTime();

    Vec2 time;       // the wait range in seconds: x shortest, y longest
    float nextTime;  // game-clock seconds
};

}  // namespace holdout
