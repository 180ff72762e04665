#pragma once
// When the window's next frame starts. After a frame that was shown, the next one follows a
// period later: the cap while playing, the slower menu rate in a menu. After a frame that showed
// nothing (its picture had not changed) the window waits for input until the idle tick, and any
// input starts the next frame at once, though never sooner than the cap allows. Shown frames are
// due at whole periods after the one before, so the rate holds on average when a sleep ends a
// little late; a frame that ran long starts the count anew. Times are seconds on any one clock.

#include <optional>

namespace holdout {

struct FrameRates {
    double framesPerSecond = 240;  // 0: no cap
    double menuFramesPerSecond = 30;
    double idleTicksPerSecond = 30;  // game time goes on while the picture stands still
};

struct FrameWait {
    double until = 0;       // the next frame starts then
    bool wakeOnInput = false;  // ... or on input before it,
    double notBefore = 0;   // but not before this
};

class FramePacer {
public:
    explicit FramePacer(FrameRates rates) : rates_(rates) {}

    // The frame that started at `start` has ended at `now`.
    FrameWait After(double start, double now, bool shown, bool menu);

private:
    FrameRates rates_;
    std::optional<double> due_;  // when the frame that ran last was due, while shown frames follow each other
};

}  // namespace holdout
