#pragma once
// A check that comes true every `interval` seconds of game time (a pause holds it). A late check
// moves later ticks back by the delay; use HighIntervalTime to stay on a fixed grid.

namespace holdout {

class IntervalTime {
public:
    // First tick one interval from now.
    explicit IntervalTime(float interval);
    // First tick `startInterval` seconds from now, then every `interval`.
    IntervalTime(float startInterval, float interval);

    // True when the clock is strictly past `nextTime`; the next tick is then an interval from now.
    bool IsNextTime();
    // Makes the next check true.
    void ForceNextTime() { nextTime = 0; }

    float interval;
    float nextTime;  // game-clock seconds
};

}  // namespace holdout
