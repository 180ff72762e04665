#pragma once
// A check that comes true on a fixed grid of game time: a late check does not move later ticks,
// so after a stall it comes true on consecutive checks until it has caught up. The first check
// is true at once.

namespace holdout {

class HighIntervalTime {
public:
    explicit HighIntervalTime(float interval) : interval(interval) {}

    bool IsNextTime();

    float interval;
    float nextTime = 0;  // game-clock seconds
};

}  // namespace holdout
