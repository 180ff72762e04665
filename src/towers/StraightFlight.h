#pragma once
// A straight flight at constant speed from a start point to a fixed end point, by game time.
// Once the flight has covered the distance it stands exactly on the end point: the bullets test
// arrival by equality, and a start plus the full offset does not always round back to the end.

#include "platform/core/Vec2.h"

namespace holdout {

class StraightFlight {
public:
    void Begin(Vec2 from, Vec2 to, float now);
    // Where the flight is at game time `now` at `speed` world units per second.
    Vec2 At(float now, float speed) const;
    float distance() const { return distance_; }

private:
    Vec2 from_;
    Vec2 to_;
    float startTime_ = 0;  // game seconds
    float distance_ = 0;   // world units
};

}  // namespace holdout
