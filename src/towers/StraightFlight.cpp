/*
 * Places a flight by elapsed time instead of by steps: Begin fixes both ends and the start, then
 * At answers for a given moment.
 */
#include "towers/StraightFlight.h"

#include <algorithm>

namespace holdout {

void StraightFlight::Begin(Vec2 from, Vec2 to, float now) {
    from_ = from;
    to_ = to;
    startTime_ = now;
    distance_ = Vec2::Distance(from, to);
}

Vec2 StraightFlight::At(float now, float speed) const {
    if (distance_ <= 0) return to_;  // fired point-blank: there is nowhere to fly
    // Over 10 units at speed 5, one second gives f = 0.5, the midpoint.
    float f = std::clamp((now - startTime_) * speed / distance_, 0.0f, 1.0f);
    return f >= 1 ? to_ : from_ + (to_ - from_) * f;
}

}  // namespace holdout
