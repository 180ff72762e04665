/*
 * Works out from one frame's start and end when the next may begin, remembering the due time only
 * between shown frames.
 */
#include "platform/sdl/FramePacer.h"

#include <algorithm>

namespace holdout {
namespace {

double Period(double perSecond) { return perSecond > 0 ? 1 / perSecond : 0; }

}  // namespace

FrameWait FramePacer::After(double start, double now, bool shown, bool menu) {
    double cap = Period(rates_.framesPerSecond);
    if (!shown) {
        due_.reset();
        double tick = std::max(start + Period(rates_.idleTicksPerSecond), now);
        return {tick, true, std::min(start + cap, tick)};
    }
    double period = menu ? std::max(cap, Period(rates_.menuFramesPerSecond)) : cap;
    // With a period of 0.1, a frame due at 1.0 that started at 1.02 puts the next at 1.1, not
    // 1.12.
    double base = due_ && start - *due_ < period ? *due_ : start;
    double next = std::max(base + period, now);
    due_ = next;
    return {next, false, next};
}

}  // namespace holdout
